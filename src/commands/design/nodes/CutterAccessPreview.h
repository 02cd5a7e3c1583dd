#pragma once

#include "geometry/CPolyline2d.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <vector>

class CADView;
class TempItem;

/// Shades what a round cutter cannot reach inside the selected closed vectors. That is worked out on another thread,
/// one job at a time: requests that arrive meanwhile become a single further job.
class CutterAccessPreview : public QObject {
    Q_OBJECT

public:
    CutterAccessPreview();

    /// For the selection as it is when the job starts. The present overlay stays until the new one is ready.
    void restartCutterAccess(CADView* view, double diameter);
    /// Removes the overlay. The result of a job that is still running will not be shown.
    void clearCutterAccess();

private:
    void startCutterAccessJob();
    void showCutterAccessResult();

    CADView* m_view = nullptr;
    double m_diameter = 0.0;
    QFutureWatcher<std::vector<CPolyline2d>> m_job;
    bool m_running = false;
    bool m_rerun = false;
    bool m_resultWanted = false;
    std::shared_ptr<TempItem> m_overlay;
};
