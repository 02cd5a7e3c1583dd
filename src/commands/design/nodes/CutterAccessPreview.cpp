/*
 * Computes the areas a cutter cannot reach on a background thread and shows them as a translucent
 * red overlay. The outlines are collected from the document before the job starts, and the result
 * comes back through the future watcher. Three flags steer this: whether a job runs, whether
 * another must follow, and whether the result is still wanted.
 */
#include "commands/design/nodes/CutterAccessPreview.h"

#include "cad2d/BackgroundPool.h"
#include "commands/framework/CadCommandUtils.h"
#include "editing/CutterAccess.h"
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

constexpr QColor OverlayColor(255, 0, 0, 128);

std::vector<CPolyline2d> runJob(const std::vector<CPolyline2d>& outlines, double diameter)
{
    try {
        return unreachableAreas(outlines, diameter);
    } catch (...) {
        // Caught here because an exception that left the job would be thrown again by result() in
        // showCutterAccessResult.
        kr::LogError("Cutter access: " + kr::CurrentExceptionText().value_or("unknown error"));
        // What could not be checked must not look as if the cutter reached all of it.
        return outlines;
    }
}

} // namespace

CutterAccessPreview::CutterAccessPreview()
{
    connect(&m_job, &QFutureWatcherBase::finished, this, &CutterAccessPreview::showCutterAccessResult);
}

void CutterAccessPreview::restartCutterAccess(CADView* view, double diameter)
{
    m_view = view;
    m_diameter = diameter;
    // A waiting request keeps no values of its own. The next job reads m_diameter when it starts,
    // so the last diameter given wins.
    if (m_running)
        m_rerun = true;
    else
        startCutterAccessJob();
}

void CutterAccessPreview::clearCutterAccess()
{
    // The job itself runs on and m_running stays set, so a restart after this still waits for its
    // end.
    m_resultWanted = false;
    m_rerun = false;
    m_overlay.reset();
}

void CutterAccessPreview::startCutterAccessJob()
{
    std::vector<CPolyline2d> outlines;
    CadCommandUtils::selectedClosedPolylines(m_view->document(), outlines);
    m_running = true;
    m_resultWanted = true;
    m_job.setFuture(QtConcurrent::run(backgroundPool(), runJob, std::move(outlines), m_diameter));
}

void CutterAccessPreview::showCutterAccessResult()
{
    m_running = false;
    // After a clear and a restart during one job, the old result is dropped here and the new job
    // starts below. After a restart alone, the old result is shown until the next one replaces it.
    if (m_resultWanted) {
        const std::vector<CPolyline2d> areas = m_job.result();
        m_overlay = areas.empty() ? nullptr : m_view->addTempItem(areas, OverlayColor);
        if (m_overlay)
            m_overlay->setFilled(true);
    }
    if (std::exchange(m_rerun, false))
        startCutterAccessJob();
}
