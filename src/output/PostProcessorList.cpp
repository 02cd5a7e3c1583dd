/*
 * Lists post-processor scripts by loading each file into a temporary CPostJavaScript and copying
 * out its texts. loadPostProcessor() later loads the chosen path afresh, so nothing is shared
 * between the list and the post that is used.
 */
#include "output/PostProcessorList.h"

#include "output/CPostJavaScript.h"

#include <QDir>

namespace {

PostProcessorInfo describe(const QDir& folder, const QString& name)
{
    const QString path = folder.canonicalPath() + '/' + name;
    CPostJavaScript post;
    const bool loaded = post.loadScript(path);
    // The texts are read after loading, and also when it failed; `loaded` tells the two cases
    // apart.
    return {.name = name,
            .description = QString::fromStdString(post.description()),
            .notes = QString::fromStdString(post.notes()),
            .path = path,
            .extension = QString::fromStdString(post.extension()),
            .loaded = loaded};
}

} // namespace

QList<PostProcessorInfo> postProcessorList(const QStringList& folders)
{
    QList<PostProcessorInfo> posts;
    for (const QDir folder : folders) {
        for (const QString& name : folder.entryList(QDir::Files))
            posts.append(describe(folder, name));
    }
    return posts;
}

std::shared_ptr<CPostJavaScript> loadPostProcessor(const QString& path, int outputUnits)
{
    auto post = std::make_shared<CPostJavaScript>();
    if (!post->loadScript(path))
        return nullptr;
    post->setInputUnits(kr::Dimension::Millimetres);
    post->setOutputUnits(outputUnits);
    return post;
}
