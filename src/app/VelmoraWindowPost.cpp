// Which post-processor writes the G-code.

#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "foundation/Dimension.h"
#include "output/PostProcessorList.h"

#include <algorithm>

namespace {

// The caller's unit flag selects millimetres or inches for this load. A null result means that the
// post could not be used.
std::shared_ptr<CPostJavaScript> load(const PostProcessorInfo& info, bool metric)
{
    return loadPostProcessor(info.path, metric ? kr::Dimension::Millimetres : kr::Dimension::Inches);
}

} // namespace

// Tries the remembered post first and falls back to the dialog, so a remembered file that no
// longer loads leads to a question and not to a failure.
std::shared_ptr<CPostJavaScript> VelmoraWindow::currentPost(AskForPost ask)
{
    VelmoraApp* app = VelmoraApp::instance();
    const QList<PostProcessorInfo> posts = VelmoraApp::postProcessorList();
    const auto remembered = std::ranges::find(posts, app->lastPostProcessor(), &PostProcessorInfo::path);
    // A remembered path that has left the list gives -1, and a match on the third entry gives 2.
    const int current = remembered == posts.end() ? -1 : static_cast<int>(remembered - posts.begin());
    bool metric = app->lastPostProcessorMetric();

    if (current >= 0 && ask == AskForPost::IfNeeded) {
        if (auto post = load(*remembered, metric))
            return post;
    }
    if (posts.isEmpty() || !m_parts.choosePostProcessor)
        return nullptr;

    // The dialog takes metric by reference, so the load below uses the units chosen there.
    const int chosen = m_parts.choosePostProcessor(this, posts, metric, current);
    if (chosen < 0)
        return nullptr;
    auto post = load(posts.at(chosen), metric);
    // Only a post that loads is remembered; otherwise the earlier choice stays.
    if (post) {
        app->setLastPostProcessor(posts.at(chosen).path);
        app->setLastPostProcessorMetric(metric);
    }
    return post;
}
