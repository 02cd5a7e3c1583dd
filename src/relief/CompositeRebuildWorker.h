#pragma once

#include "cad2d/ProgressWorker.h"
#include "machining/ReliefGrid.h"
#include "relief/Component.h"
#include "relief/tri.h"

#include <QImage>

#include <cstdint>
#include <memory>

/// What a rebuild hands back. The document reads it only after the worker has finished.
struct CompositeRebuildResult {
    art::ConstReliefPtr relief;
    tri_vec_ptr triangles;
    QImage image;
    std::uint64_t changeCounter = 0; ///< the document's, when the snapshot was taken
    bool valid = false;
};

/// Builds the composite, its mesh and its picture from clones of the components, away from the interface thread.
class CompositeRebuildWorker : public ProgressWorker {
    Q_OBJECT

public:
    static constexpr int ProgressTotal = 1000;

    CompositeRebuildWorker(art::ComponentList snapshot, const art::ReliefGrid& grid, std::uint64_t changeCounter,
                           std::shared_ptr<CompositeRebuildResult> result);

private:
    void doRun() override;
    art::ConstReliefPtr mergeComponents();

    art::ComponentList m_snapshot;
    art::ReliefGrid m_grid;
    std::uint64_t m_changeCounter;
    std::shared_ptr<CompositeRebuildResult> m_result;
};
