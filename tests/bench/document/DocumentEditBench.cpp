/*
 * Times a chain of edits on a large document: select all, move, delete and undo both, up to the
 * signal that the follow-up work is done. The two undos return the document to its start, so each
 * round does the same work.
 */
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "relief/vlArtDoc.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {

/// Circles in rows of a hundred, every other row a group.
ElementList circles(int count)
{
    constexpr int perRow = 100;
    ElementList elements;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Circle 250 lies in row 2 at column 50, so at (150, 6). Odd rows become groups named
        // after their number.
        elements.append(makeElement(newUuid(), CircleGeometry::create(Point2d(3.0 * (i % perRow), 3.0 * row), 1.0)));
        if (row % 2 == 1)
            addGroup(elements.last(), QString::number(row));
    }
    return elements;
}

/// Runs the event loop until the document has done the work that follows an edit.
void finishBatch(const CADDoc& doc)
{
    // The signal must still be to come. Call this straight after an edit, with no event processing
    // between, or the loop waits for a signal that has already gone by.
    QEventLoop loop;
    QObject::connect(&doc, &CADDoc::elementsChanged, &loop, &QEventLoop::quit);
    loop.exec();
}

void document_edit(benchmark::State& state)
{
    CADDoc doc;
    doc.addElements(circles(static_cast<int>(state.range(0))));
    finishBatch(doc);
    // The relief may still be at work after the elements are in, which would slow the first
    // rounds.
    while (doc.artDoc()->isCompositeBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    for (auto _ : state) {
        doc.selectAll();
        doc.pushUndo(DocActions::nudgeSelected(&doc, QPointF(1.0, 1.0)));
        doc.pushUndo(DocActions::deleteElements(doc.selectedElements(), &doc));
        doc.undo();
        doc.undo();
        finishBatch(doc);
    }
}

} // namespace

BENCHMARK(document_edit)->Arg(2000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
