/*
 * Checks mirroring, grouping, aligning and copying by their outcome in a document: reflected
 * points, group lists, bounding boxes and counts of units. The actions change the same element
 * objects that the tests hold, so results are read from the local lists after a push or an undo. A
 * unit is a whole group or a single ungrouped element.
 */
#include "document/CADDoc.h"
#include "document/LayerActions.h"
#include "editing/Align.h"
#include "editing/Arrays.h"
#include "editing/Grouping.h"
#include "editing/Transform.h"
#include "elements/RegularPolygonGeometry.h"
#include "support/model/QtPrinting.h"
#include "support/model/Vectors.h"

#include <doctest/doctest.h>

using namespace vectors;

TEST_CASE("a mirror reflects every vertex of an odd-sided polygon in the selection's centre line")
{
    for (const Flip flip : {Flip::Horizontal, Flip::Vertical}) {
        for (const int count : {1, 2}) {
            const ElementList both{element(RegularPolygonGeometry::create({10, 20}, 8, 3, 17)), circle({50, 60}, 5)};
            const ElementList elements = both.first(count);
            // Reflecting x in a line at c gives 2c - x, so 12 in a line at 10 lands on 8. This and
            // the outline below must be taken before the push, which changes the elements in
            // place.
            const QPointF twice = 2.0 * elementsBoundingRect(elements).center();
            const CPolyline2d before = flattened(elements[0]->geometry());

            CADDoc doc;
            doc.addElements(elements);
            doc.pushUndo(mirrorElements(elements, flip));
            for (const Point2d& p : before.Points()) {
                const QPointF image =
                    flip == Flip::Horizontal ? QPointF(twice.x() - p.x, p.y) : QPointF(p.x, twice.y() - p.y);
                // Measures the distance to the outline instead of comparing vertices in order,
                // since a mirrored outline may list them differently.
                CHECK(elements[0]->geometry()->distanceTo(image) < 1e-3);
            }
        }
    }
}

TEST_CASE("groups nest, gather on the first element's layer, and undo to where they were")
{
    CADDoc doc;
    doc.pushUndo(LayerActions::CreateLayer(&doc, "Other"));
    const QString otherLayer = doc.layers().back().uuid;
    const ElementList all{circle({0, 0}, 1), circle({5, 0}, 1), circle({9, 0}, 1)};
    all[2]->setLayer(doc.layer(otherLayer));
    doc.addElements(all);

    doc.pushUndo(groupElements(all.first(2)));
    // Null means there is nothing to do: these two form a group already, and the next line offers
    // a single element.
    CHECK(!groupElements(all.first(2)));
    CHECK(!groupElements(all.last(1)));
    doc.setSelection(all);
    doc.pushUndo(groupElements(all));
    CHECK(all[0]->groups().size() == 2);
    // The groups are listed from the inside out, so the last one is the outer group that all three
    // share.
    CHECK(all[2]->groups() == all[0]->groups().last(1));
    CHECK(all[2]->layerId() == all[0]->layerId());
    CHECK(doc.selectedElements() == all);

    doc.pushUndo(ungroupElements(all));
    CHECK(sameTopGroup(all[0], all[1]));
    CHECK(!isGrouped(all[2]));
    doc.undo();
    doc.undo();
    CHECK(all[2]->layerId() == otherLayer);
}

TEST_CASE("a group aligns as one rectangle, and each copy of it is a group of its own")
{
    CADDoc doc;
    const ElementList all{rectangle(0, 0, 10, 10), rectangle(20, 0, 10, 10), rectangle(100, 50, 5, 5)};
    const ElementList group = all.first(2);
    doc.addElements(all);
    doc.pushUndo(groupElements(group));

    doc.pushUndo(alignToLast(all, ALIGNMENT_TYPE::ALIGN_RIGHT));
    // The last rectangle ends at 100 + 5 = 105. The group is 30 wide, so it moves as a whole to
    // 75.
    CHECK(elementsBoundingRect(group) == QRectF(75, 0, 30, 10));
    // The three elements are two units, which leaves none between the outer ones to space.
    CHECK(!spaceEvenly(all, Qt::Horizontal));

    doc.pushUndo(createArrayAction(&doc, planLinearArray(group, {})));
    CHECK(doc.selectedCount() == 8);
    // Eight elements in pairs make four units. Copies sharing the source's group would count as
    // one.
    CHECK(unitCount(doc.selectedElements()) == 4);
    doc.pushUndo(duplicateElements(&doc, group, {}, {.keepGroups = false}));
    CHECK(unitCount(doc.selectedElements()) == 2);
}
