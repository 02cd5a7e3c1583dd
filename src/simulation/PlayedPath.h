#pragma once

#include "simulation/SimulationData.h"

/// The growing trace of one kind of move. Finished pieces are shared with every snapshot, so that taking one does
/// not copy all that was played.
class PlayedPath {
public:
    void beginRun(const Point& start);
    void extend(const Point& to);
    PlayedPolylines snapshot();

private:
    void closePiece();
    const std::shared_ptr<const CPolyline>& sharedOpenPiece();

    PlayedPolylines m_finished;
    CPolyline m_open;
    std::shared_ptr<const CPolyline> m_sharedOpen; ///< A copy of `m_open`, or null when that has changed.
};
