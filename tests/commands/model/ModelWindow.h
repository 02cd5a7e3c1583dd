/*
 * Gives model tests a window with shorthands to put components on the relief, read the result and
 * work the component list by row. addSlab() rebuilds and settles before it returns, and heightAt()
 * waits for the composite, so tests can mix the two freely. importStl() leaves the outcome to its
 * caller, who looks for a message or a component.
 */
#pragma once

#include "commands/model/ModelPane.h"
#include "commands/simulate/SimulationWidget.h"
#include "support/model/Meshes.h"
#include "support/model/ModelBytes.h"
#include "support/model/Reliefs.h"
#include "support/model/Vectors.h"
#include "support/ui/WindowDriver.h"
#include "view/CADView.h"

#include <QListView>

/// A window with the Model tab and the 3-D view, on stock of 200 x 100 x 12 mm without a grid.
class ModelWindow : public WindowDriver {
public:
    ModelWindow()
        : WindowDriver({.modelTab = [](VelmoraWindow* window) { return new ModelPane(window); },
                        .simulationView = &SimulationWidget::createFor})
    {
        doc().setDisplayMM(true);
        doc().setGridEnabled(false);
        doc().setDocumentSize(200, 100, 0);
        doc().setThickness(12);
        // Comes last so that the view is fitted to the stock set above.
        view().fitToJob();
    }

    vlArtDoc& relief() const { return *doc().artDoc(); }
    std::string modelBytes() const { return reliefs::written(relief()); }

    template <class Shape = art::Component>
    const Shape& component(int index = 0) const
    {
        // A component of another kind fails the test here. The reference lasts only while the
        // relief holds that component, so fetch it again after an edit.
        const auto* shape = dynamic_cast<const Shape*>(relief().component(index).get());
        REQUIRE(shape);
        return *shape;
    }
    QString componentId(int index = 0) const { return QString::fromStdString(component(index).id()); }

    /// In the composite, once that is up to date.
    double heightAt(double x, double y)
    {
        waitUntil([this] { return !relief().isCompositeBusy(); });
        return relief().heightAt(x, y);
    }
    bool isEmptyAt(double x, double y) { return art::relief::isEmpty(heightAt(x, y)); }

    DocElementExPtr selectRectangle(double x, double y, double width, double height)
    {
        const DocElementExPtr element = add(vectors::rectangle(x, y, width, height)->geometry());
        select({element});
        return element;
    }

    /// A flat component, without an undo step.
    void addSlab(double x, double y, double width, double depth, double height)
    {
        relief().addComponent(reliefs::slab(relief(), shapes::rectangle(x, y, width, depth), height),
                              vlArtDoc::Rebuild::Now);
        settle();
    }

    void importStl(const QByteArray& bytes)
    {
        clickOn("importButton");
        chooseFile(meshes::saved(file("mesh.stl"), bytes));
    }

    // visualRect() gives viewport coordinates, so the row helpers click the viewport and not the
    // list itself.
    void clickRow(int row) { clickOn(list()->viewport(), rowCentre(row)); }
    void doubleClickRow(int row) { doubleClickOn(list()->viewport(), rowCentre(row)); }
    void pickForRow(int row, const QString& entry)
    {
        clickOn(list()->viewport(), rowCentre(row), Qt::RightButton);
        pick(entry);
    }

private:
    QListView* list() const { return find<QListView>("listView"); }
    QPoint rowCentre(int row) const { return list()->visualRect(list()->model()->index(row, 0)).center(); }
};

/// Equal to `expected` within `tolerance` millimetres.
inline doctest::Approx within(double tolerance, double expected)
{
    // doctest allows epsilon * (scale + the larger magnitude). The huge scale swamps the
    // magnitude, so within(0.1, 6.25) allows 0.1 whatever the value, and it works around zero as
    // well.
    return doctest::Approx(expected).epsilon(tolerance * 1e-9).scale(1e9);
}
