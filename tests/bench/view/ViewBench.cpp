/*
 * Times a crowded CADView in three situations: a small pan, a repaint of the whole viewport, and
 * mouse moves that snap. Each benchmark builds its own view before the loop and drives the real
 * widget through direct calls and Qt events.
 */
#include "document/CADDoc.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/RectangleGeometry.h"
#include "view/CADView.h"

#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

/// A window full of 20,000 circles and rectangles.
struct CrowdedView {
    CrowdedView()
    {
        doc.setDocumentSize(1000, 500, 0);
        ElementList elements;
        for (int i = 0; i < 20000; ++i) {
            // 200 columns and 100 rows at a spacing of 5 fill the document; element 201 is centred
            // on (7.5, 7.5).
            const Point2d center(2.5 + 5.0 * (i % 200), 2.5 + 5.0 * (i / 200));
            elements << makeElement(newUuid(), i % 2 ? ElementGeometryPtr(CircleGeometry::create(center, 2))
                                                     : RectangleGeometry::create(center, 4, 3));
        }
        doc.addElements(elements);
        view.resize(1400, 800);
        view.show();
        view.fitToJob();
        // Lets Qt handle the events of showing and resizing before any timing starts.
        QTest::qWait(300);
    }

    // The view takes the address of the document, so the document must be declared first: it is
    // then built before the view and destroyed after it.
    CADDoc doc;
    CADView view{&doc};
};

struct Snapping : ViewCommand {
    bool mouseEvent(CADMouseEvent& event) override
    {
        event.snap();
        return true;
    }
};

void view_repaint(benchmark::State& state)
{
    CrowdedView crowded;
    int direction = 1;
    for (auto _ : state) {
        // Panning back and forth keeps the same elements in sight however many iterations run.
        direction = -direction;
        crowded.view.panBy(QPoint(30, 20) * direction);
        QCoreApplication::processEvents();
    }
}

/// What a zoom costs, where nothing of the last picture can be kept.
void view_repaint_whole(benchmark::State& state)
{
    CrowdedView crowded;
    for (auto _ : state)
        crowded.view.viewport()->repaint();
}

void view_snap(benchmark::State& state)
{
    CrowdedView crowded;
    Snapping command;
    crowded.view.setCommand(&command);
    int step = 0;
    for (auto _ : state) {
        const QPointF pos(200 + 7 * (++step % 100), 300);
        QMouseEvent move(QEvent::MouseMove, pos, pos, Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(crowded.view.viewport(), &move);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(view_repaint)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(view_repaint_whole)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(view_snap)->UseRealTime()->Unit(benchmark::kMillisecond);
