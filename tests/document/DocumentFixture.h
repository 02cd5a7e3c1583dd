#pragma once

#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "document/LayerActions.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"

#include <doctest/doctest.h>

inline ElementGeometryPtr circleAt(double x, double y = 0.0)
{
    return CircleGeometry::create(Point2d(x, y), 1.0);
}

inline QPointF centreOf(const DocElementExPtr& element)
{
    return element->geometry()->boundingRect().center();
}

/// A new document, and short ways to fill it.
struct DocumentFixture {
    /// A circle on the default layer or the given one, added without an undo step.
    DocElementExPtr addCircle(const QString& layerId = {}, const QList<QString>& groups = {})
    {
        const DocElementExPtr element = makeElement(newUuid(), circleAt(10.0 * doc.elements().size()));
        element->setLayer(doc.layer(layerId));
        element->setGroups(groups);
        doc.addElement(element);
        return element;
    }

    /// Returns the new layer's id.
    QString addLayer()
    {
        doc.pushUndo(LayerActions::CreateLayer(&doc, "Layer"));
        return doc.layers().back().uuid;
    }

    CADDoc doc;
};
