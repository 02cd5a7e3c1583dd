// The manager's life, and its lookups in the toolpath tree.

#include "toolpaths/ToolpathManager.h"

#include "foundation/ThreadPool.h"
#include "toolpaths/ToolpathDocument.h"
#include "toolpaths/ToolpathModel.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// This tick needs no request: it also finds enabled toolpaths without a current run, such as those
// whose run was cancelled.
constexpr std::chrono::milliseconds CheckInterval{1000};
/// How long the changes must have paused before a requested check runs.
constexpr std::chrono::milliseconds RequestDelay{100};
constexpr std::chrono::milliseconds ProgressInterval{200};

} // namespace

ToolpathManager::ToolpathManager(ToolpathDocument* document)
    : m_document(document), m_model(new ToolpathModel(this)), m_pool(std::make_unique<kr::ThreadPool>())
{
    m_checkTimer.setInterval(CheckInterval);
    m_requestTimer.setInterval(RequestDelay);
    // requestCheck() restarts this timer, so a burst of changes ends in one timeout after the last
    // of them.
    m_requestTimer.setSingleShot(true);
    m_progressTimer.setInterval(ProgressInterval);
    // Both timers may call the same function, because a single-shot timer is no longer active when
    // it times out. A regular tick that comes while the request timer runs leaves the request
    // pending.
    for (const QTimer* timer : {&m_checkTimer, &m_requestTimer})
        connect(timer, &QTimer::timeout, this, [this] { rebuild(Check::WhenSettled); });
    connect(&m_progressTimer, &QTimer::timeout, this, &ToolpathManager::pollProgress);

    for (const auto signal :
         {&ToolpathManager::resultChanged, &ToolpathManager::progressChanged, &ToolpathManager::toolpathChanged})
        connect(this, signal, m_model, &ToolpathModel::onToolpathStateChanged);
    connect(this, &ToolpathManager::toolpathAboutToBeReplaced, m_model, &ToolpathModel::onToolpathAboutToBeReplaced);
    connect(this, &ToolpathManager::toolpathReplaced, m_model, &ToolpathModel::onToolpathReplaced);
    connect(this, &ToolpathManager::toolpathRemoved, this, &ToolpathManager::onToolpathRemoved);
    connect(this, &ToolpathManager::toolpathAdded, this, &ToolpathManager::requestCheck);

    startRebuildTimer();
}

ToolpathManager::~ToolpathManager()
{
    // The order matters: cancelling first keeps the wait short, and the wait must be over before
    // the members are destroyed, since a run may still use them.
    cancelRuns();
    m_pool->Join();
    // The model asks this object for its data, so it must not outlive the members.
    delete m_model;
}

ToolpathList ToolpathManager::allToolpaths() const
{
    return m_model->allToolpaths();
}

int ToolpathManager::toolpathCount() const
{
    return static_cast<int>(allToolpaths().size());
}

ToolpathPtr ToolpathManager::toolpathAt(int index) const
{
    // QList::value() gives a null pointer for an index outside the list, so callers need not check
    // the range.
    return allToolpaths().value(index);
}

ToolpathPtr ToolpathManager::findToolpath(const QString& uuid) const
{
    return m_model->findToolpath(uuid);
}

ToolpathLocation ToolpathManager::toolpathLocation(const QString& uuid) const
{
    const IToolpath* toolpath = toolpathByUuid(uuid);
    const ToolpathGroupPtr group = groupOf(toolpath);
    // The index is searched by address, which works because the lookup by uuid gives the stored
    // object itself.
    return group ? ToolpathLocation{group->uuid(), group->indexOf(toolpath)} : ToolpathLocation{};
}

ToolpathGroupList ToolpathManager::groups() const
{
    return m_model->groups();
}

ToolpathGroupPtr ToolpathManager::groupByUuid(const QString& uuid) const
{
    const ToolpathGroupList& all = m_model->groups();
    const auto found = std::ranges::find(all, uuid, &ToolpathGroup::uuid);
    return found == all.end() ? nullptr : *found;
}

ToolpathGroupPtr ToolpathManager::groupOf(const IToolpath* toolpath) const
{
    return m_model->groupOf(toolpath);
}

int ToolpathManager::groupIndex(const ToolpathGroupPtr& group) const
{
    return static_cast<int>(m_model->groups().indexOf(group));
}

void ToolpathManager::setHoveredToolpath(const IToolpath* toolpath)
{
    // The hover is remembered by uuid rather than by address, so it carries over when a toolpath
    // is replaced by a new version with the same uuid.
    const QString uuid = toolpath ? toolpath->uuid() : QString();
    if (uuid == m_hoveredUuid)
        return;
    // The new uuid is stored before the first signal, so a listener that asks isHovered() already
    // gets the new answer. Going from A to B emits A with false, then B with true; if A has left
    // the tree, its signal is skipped.
    if (const ToolpathPtr left = findToolpath(std::exchange(m_hoveredUuid, uuid)))
        emit hoverChanged(left.get(), false);
    if (toolpath)
        emit hoverChanged(toolpath, true);
}

bool ToolpathManager::isHovered(const IToolpath* toolpath) const
{
    // The test for an empty uuid keeps a toolpath without one from matching when nothing is
    // hovered.
    return toolpath && !m_hoveredUuid.isEmpty() && toolpath->uuid() == m_hoveredUuid;
}

void ToolpathManager::onToolpathRemoved(const IToolpath* toolpath)
{
    // Otherwise a toolpath that comes back with the same uuid, as after an undo, would count as
    // hovered at once.
    if (isHovered(toolpath))
        m_hoveredUuid.clear();
}

void ToolpathManager::reportError(const QString& message)
{
    // The warning is appended to `message`, which therefore has to be a whole sentence with its
    // full stop.
    m_document->reportError(
        "Toolpath Error",
        message + " The document may no longer match the undo history. Consider saving a copy of your file.");
}
