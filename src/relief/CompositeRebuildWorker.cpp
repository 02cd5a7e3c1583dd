/*
 * Merges a snapshot of components on a composite of its own, then derives the mesh and the picture
 * from that map. Everything goes into the shared result, whose valid flag is set last, so an
 * exception on the way leaves it false.
 */
#include "relief/CompositeRebuildWorker.h"

#include "foundation/progress.h"
#include "relief/MapToMesh.h"
#include "relief/vlArtDoc.h"

#include <new>

namespace {

constexpr int ProgressMerged = 800;
constexpr int ProgressMeshed = 900;
constexpr int ProgressDrawn = 999;

} // namespace

CompositeRebuildWorker::CompositeRebuildWorker(art::ComponentList snapshot, const art::ReliefGrid& grid,
                                               std::uint64_t changeCounter,
                                               std::shared_ptr<CompositeRebuildResult> result)
    : m_snapshot(std::move(snapshot)), m_grid(grid), m_changeCounter(changeCounter), m_result(std::move(result))
{
}

void CompositeRebuildWorker::doRun()
{
    m_result->relief = mergeComponents();
    m_result->triangles = m_snapshot.empty() ? std::make_shared<std::vector<tri>>()
                                             : renderModelTriangles(*m_result->relief, m_grid.sampleSize);
    emit progress(ProgressMeshed, ProgressTotal);

    m_result->image = vlArtDoc::reliefImage(*m_result->relief);
    m_result->changeCounter = m_changeCounter;
    m_result->valid = true;
    emit progress(ProgressDrawn, ProgressTotal);
}

art::ConstReliefPtr CompositeRebuildWorker::mergeComponents()
{
    art::ArtDocComposite composite;
    // Besides sizing the map this marks the composite stale, without which the rebuild would be
    // skipped when no clone is stale.
    composite.setGrid(m_grid);
    if (!composite.compositeRelief()->hasSamples())
        throw std::bad_alloc();

    composite.progressCallbacks.emplace_back(kr::NextTaskId(), [this](int done, int total) {
        // Squeezes the merge into the first 800 of 1000 steps: 500 of 1000 done is shown as 400.
        emit progress(total > 0 ? done * ProgressMerged / total : 0, ProgressTotal);
    });
    if (!m_snapshot.empty())
        art::Doc::rebuildComposite(composite, m_snapshot);
    return composite.compositeRelief();
}
