/*
 * Prepares a window in which the given vectors are already added and selected, so a command can
 * run at once, and gives tests access to the temporary items in its scene.
 */
#pragma once

#include "commands/framework/CadCommandEx.h"
#include "support/ui/WindowDriver.h"
#include "view/CADView.h"
#include "view/TempItem.h"

/// A window with the given vectors in its design, all selected.
struct DesignWindow : WindowDriver {
    explicit DesignWindow(const ElementList& vectors) : inputs(vectors)
    {
        doc().setDisplayMM(true);
        doc().addElements(inputs);
        select(inputs);
    }

    // The index counts in the document's present order, which may differ from that of inputs after
    // a command.
    ElementGeometryPtr shape(int index) const { return doc().elements().at(index)->geometry(); }

    template <class Item>
    QList<Item*> shown() const
    {
        QList<Item*> found;
        for (QGraphicsItem* item : view().scene()->items()) {
            if (auto* match = dynamic_cast<Item*>(item))
                found.append(match);
        }
        return found;
    }

    QRectF previewBox() const
    {
        // Stays a null rectangle when nothing is previewed.
        QRectF box;
        for (const TempItem* item : shown<TempItem>())
            box |= item->outline().boundingRect();
        return box;
    }

    bool offers(const QString& name) { return window().commandManager().find(name)->canRun(&window(), &doc(), {name}); }

    const ElementList inputs;
};
