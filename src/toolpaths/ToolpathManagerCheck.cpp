// How the manager finds the toolpaths that have to be calculated.

#include "toolpaths/ToolpathManager.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/fnv_hash.h"
#include "relief/vlArtDoc.h"
#include "toolpaths/ToolpathDocument.h"
#include "toolpaths/ToolpathInputs.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

/// What a fingerprint is taken from. Toolpaths and geometries never change, so while these are the same objects the
/// fingerprint is the same too, and a check need not copy or hash a single point.
struct ToolpathSources {
    // Sharing ownership matters for the comparison: as long as the old object is held, no new one
    // can appear at its address and pass for it.
    ToolpathPtr toolpath;
    std::vector<ElementGeometryPtr> geometries;
    std::uint64_t jobValuesHash = 0;

    // Pointers are compared by address. A new object with equal content therefore counts as
    // different, and the full fingerprint has to decide.
    bool operator==(const ToolpathSources&) const = default;
};

// Feeds the log line of rebuild(). Five prepared and one started means that four had an unchanged
// fingerprint.
struct ToolpathManager::CheckStatistics {
    int prepared = 0;
    int started = 0;
    double preparationSeconds = 0.0;
    double fingerprintSeconds = 0.0;
};

namespace {

/// The inputs that are the same for every toolpath.
ToolpathInputs jobValues(const ToolpathDocument* document)
{
    // The outlines, the tabs and the relief stay empty here; makeInputs() fills them in.
    ToolpathInputs inputs;
    inputs.reliefGrid = document->artDoc()->composite().grid();
    // The document changes its context in place, so a worker needs a copy.
    inputs.expressionContext = std::make_shared<ExpressionContext>(*document->expressionContext());
    inputs.tileBounds = document->currentTileBounds();
    inputs.thickness = document->thickness();
    inputs.tolerance = document->tolerance();
    inputs.retractHeight = document->retract();
    return inputs;
}

template <typename... Values>
void addAll(kr::fnv_hash& hash, const Values&... values)
{
    (hash.Add(values), ...);
}

template <typename Item>
void addList(kr::fnv_hash& hash, const std::vector<Item>& items)
{
    // The size marks where one list ends and the next begins, so that different splits of the same
    // values do not hash alike.
    hash.Add(static_cast<std::uint64_t>(items.size()));
    for (const Item& item : items)
        hash.Add(item);
}

// Serves both the quick comparison of sources and the full fingerprint, so the two cannot disagree
// about which values count. A job value that is not added here can change without causing a
// recalculation.
void addJobValues(kr::fnv_hash& hash, const IToolpath& toolpath, const ToolpathInputs& inputs,
                  std::uint64_t reliefGeneration)
{
    addAll(hash, inputs.tileBounds.valid, inputs.tileBounds.min, inputs.tileBounds.max);
    addAll(hash, inputs.thickness, inputs.tolerance, inputs.retractHeight);
    if (const ExpressionContextConstPtr& context = inputs.expressionContext) {
        addAll(hash, context->metric, static_cast<std::uint64_t>(context->variables.size()));
        for (const ExpressionVariable& variable : context->variables)
            addAll(hash, std::string_view(variable.name), variable.value);
    }
    // Toolpaths that do not use the model skip this, so a change of the relief leaves their
    // results valid. The generation stands in for the relief's samples, which are not hashed.
    if (toolpath.usesModel()) {
        const art::ReliefGrid& grid = inputs.reliefGrid;
        addAll(hash, reliefGeneration, grid.sampleSize, grid.reserved, grid.originX, grid.originY, grid.countX,
               grid.countY);
    }
}

ToolpathSources sourcesOf(const ToolpathDocument* document, const ToolpathPtr& toolpath, std::uint64_t reliefGeneration)
{
    kr::fnv_hash hash;
    addJobValues(hash, *toolpath, jobValues(document), reliefGeneration);
    return {toolpath, selectedGeometries(document, toolpath->elementsAndLayers()), hash.value};
}

} // namespace

void ToolpathManager::requestCheck()
{
    // The flag keeps the request until a check takes it, and each call starts the delay again:
    // with a delay of 100 ms, changes at 0, 60 and 120 ms lead to one check at about 220 ms.
    m_checkPending = true;
    m_requestTimer.start();
}

void ToolpathManager::startRebuildTimer()
{
    m_checkTimer.start();
}

void ToolpathManager::suspendRebuild()
{
    ++m_suspendCount;
}

void ToolpathManager::resumeRebuild()
{
    // A surplus call must not take the count to -1, since rebuild() starts calculations only at
    // exactly 0. Nothing is started here; the next tick or check does that.
    m_suspendCount = std::max(m_suspendCount - 1, 0);
}

void ToolpathManager::onReliefChanged()
{
    // The next reliefSnapshot() fetches the new composite, and the raised generation changes the
    // fingerprint of each toolpath that uses the model.
    m_reliefSnapshot.reset();
    ++m_reliefGeneration;
    requestCheck();
}

void ToolpathManager::onDocumentExpressionContextChanged(const ExpressionContextConstPtr& context)
{
    for (const ToolpathPtr& toolpath : allToolpaths()) {
        const std::shared_ptr<IToolpath> updated = toolpath->copy();
        updated->setExpressionContext(context);
        // A toolpath whose stored form is the same under the new context keeps its object, and so
        // its place in the tree needs no replacement.
        if (updated->jsonHash() != toolpath->jsonHash())
            swapToolpath(toolpath, updated, MarkDocument::No);
    }
    // Needed even if nothing was swapped, because the variables themselves are part of the job
    // values.
    requestCheck();
}

std::shared_ptr<const art::relief> ToolpathManager::reliefSnapshot()
{
    // An installed composite is never written to, so holding it is as good as a copy.
    if (!m_reliefSnapshot)
        m_reliefSnapshot = m_document->artDoc()->composite().compositeRelief();
    // The toolpaths prepared between two changes of the relief share this one object.
    return m_reliefSnapshot;
}

ToolpathInputs ToolpathManager::makeInputs(const ToolpathDocument* document, const IToolpath& toolpath,
                                           std::shared_ptr<const art::relief> relief)
{
    ToolpathInputs inputs = jobValues(document);
    collectOutlines(document, toolpath.elementsAndLayers(), inputs.outlines, inputs.tabs);
    inputs.relief = std::move(relief);
    return inputs;
}

std::uint64_t ToolpathManager::inputsFingerprint(const IToolpath& toolpath, const ToolpathInputs& inputs) const
{
    kr::fnv_hash hash;
    hash.Add(toolpath.fingerprint());
    addList(hash, inputs.outlines);
    addList(hash, inputs.tabs);
    // The relief enters only through this manager's generation counter, so fingerprints can be
    // compared only within the life of one manager.
    addJobValues(hash, toolpath, inputs, m_reliefGeneration);
    return hash.value;
}

bool ToolpathManager::isUpToDate()
{
    if (m_checkPending)
        rebuild(Check::Now);
    // The flag is tested again because rebuild() leaves the request pending while it is suspended
    // or the composite is busy.
    return !m_checkPending && !m_calculating &&
           std::ranges::none_of(allToolpaths(), [this](const auto& toolpath) { return awaitsCalculation(toolpath); });
}

bool ToolpathManager::awaitsCalculation(const ToolpathPtr& toolpath) const
{
    if (!toolpath->isEnabled())
        return false;
    // While the composite is being rebuilt, even a current result may belong to the old relief.
    return !toolpathState(toolpath.get()).current || (toolpath->usesModel() && m_document->artDoc()->isCompositeBusy());
}

void ToolpathManager::rebuild(Check check)
{
    const ToolpathList toolpaths = allToolpaths();
    // The request is taken only inside this branch, so one that arrives during a suspension or a
    // busy composite is kept for a later call.
    if (m_suspendCount == 0 && !m_document->artDoc()->isCompositeBusy()) {
        const bool requested = takeRequestedCheck(check);
        CheckStatistics statistics;
        for (const ToolpathPtr& toolpath : toolpaths) {
            // Without a request only the toolpaths lacking a current run are examined, which keeps
            // the regular tick cheap.
            if (toolpath->isEnabled() && (requested || !toolpathState(toolpath.get()).current))
                checkToolpath(toolpath, statistics);
        }
        if (statistics.prepared > 0) {
            kr::LogInfo(fmt::format("ToolpathManager::rebuild - prepared inputs for {} toolpath(s) in {:.4f} s, "
                                    "fingerprints {:.4f} s, {} started",
                                    statistics.prepared, statistics.preparationSeconds, statistics.fingerprintSeconds,
                                    statistics.started));
        }
    }
    pruneStates(toolpaths);
    updateCalculatingState();
}

bool ToolpathManager::takeRequestedCheck(Check check)
{
    // Returning before the flag is cleared keeps the request for the timeout that is still to
    // come.
    if (check == Check::WhenSettled && m_requestTimer.isActive())
        return false;
    return std::exchange(m_checkPending, false);
}

void ToolpathManager::checkToolpath(const ToolpathPtr& toolpath, CheckStatistics& statistics)
{
    const ToolpathRunState state = toolpathState(toolpath.get());
    const auto sources = std::make_shared<const ToolpathSources>(sourcesOf(m_document, toolpath, m_reliefGeneration));
    // The first check of a uuid finds no entry, so `previous` is null then and must be tested
    // before it is compared.
    const auto previous = std::exchange(m_checkedSources[toolpath->uuid()], sources);
    // Equal sources alone are not enough: after a cancelled run they are unchanged, yet the
    // toolpath has to start again.
    if (state.current && previous && *previous == *sources)
        return;

    const kr::Stopwatch preparation;
    ToolpathInputs inputs = makeInputs(m_document, *toolpath, toolpath->usesModel() ? reliefSnapshot() : nullptr);
    statistics.preparationSeconds += preparation.Seconds();
    const kr::Stopwatch hashing;
    const std::uint64_t fingerprint = inputsFingerprint(*toolpath, inputs);
    statistics.fingerprintSeconds += hashing.Seconds();
    ++statistics.prepared;

    // Reached with a current run when an object was replaced by one with the same content; the
    // existing run is then kept.
    if (state.current && fingerprint == state.fingerprint)
        return;
    // The inputs are moved away here, so the fingerprint has to be taken first.
    startCalculation(toolpath, std::move(inputs), fingerprint);
    ++statistics.started;
}
