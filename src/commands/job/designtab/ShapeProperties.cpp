/*
 * Fills a property panel from the one selected element and writes the user's edits back to it.
 * refresh() stores the element in m_element, shows the rows that suit its geometry and hides the
 * panel when there is nothing to edit. An apply method reads its field, asks the present geometry
 * for a changed copy and hands that to replaceGeometry(), which pushes the undo step and refreshes
 * the panel.
 */
#include "commands/job/designtab/ShapeProperties.h"

#include "app/VelmoraApp.h"
#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "elements/RectangleGeometry.h"
#include "elements/RegularPolygonGeometry.h"
#include "forms/ExpressionEventFilter.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int FewestSides = 3;
constexpr int MostSides = 50;
constexpr DimensionRange RadiusRange{0.01, 5000.0, 0.001, 200.0};

} // namespace

ShapeProperties::ShapeProperties(CADDoc* doc) : m_doc(doc), m_grid(new FieldGrid(this))
{
    setObjectName("shapeProperties");
    m_corners =
        m_grid->addCombo(tr("Corners"), "shapeCorners",
                         {tr("Square"), tr("Fillet"), tr("Chamfer"), tr("Flipped Fillet"), tr("Dogbone"), tr("Tee")});
    m_sides = m_grid->addInteger(tr("Sides"), "shapeSides", doc);
    m_radius = m_grid->addLength(tr("Radius"), "shapeRadius", doc);

    connect(m_corners, &QComboBox::currentIndexChanged, this, &ShapeProperties::applyCorners);
    connect(m_sides, &QLineEdit::editingFinished, this, &ShapeProperties::applySides);
    connect(m_radius, &QLineEdit::editingFinished, this, &ShapeProperties::applyRadius);
    refresh();
}

void ShapeProperties::refresh()
{
    // The apply methods edit whatever was selected at the last refresh, so this must run again
    // after the selection changes.
    m_element = m_doc->selectedCount() == 1 ? m_doc->selectedElements().first() : nullptr;
    const ElementGeometryPtr geometry = m_element ? m_element->geometry() : nullptr;
    const auto* rectangle = dynamic_cast<const RectangleGeometry*>(geometry.get());
    const auto* radial = dynamic_cast<const RadialGeometry*>(geometry.get());
    const auto* polygon = dynamic_cast<const RegularPolygonGeometry*>(geometry.get());
    // A polygon passes as a radial geometry too: its radius is read through radial below, and
    // polygon only decides on the sides row and the title.
    if (!rectangle && !radial) {
        m_element.reset();
        hide();
        return;
    }

    const bool metric = m_doc->displayMM();
    m_radius->findChild<ExpressionEventFilter*>()->setUnitsMM(metric);
    setUnitsLabel(m_grid->unitOf(m_radius), metric);
    writeDimension(m_radius, rectangle ? rectangle->cornerRadius() : radial->radius(), metric);
    // Clears the mark that applyRadius() tests, so that leaving the field without typing changes
    // nothing.
    m_radius->setModified(false);
    m_radius->setEnabled(!rectangle || rectangle->cornerType() != RectangleCornerType::Square);

    if (rectangle) {
        // Without the blocker, showing another corner type would call applyCorners() and so edit
        // the element from within a refresh.
        const QSignalBlocker blocker(m_corners);
        // The index is the enum value, here and in applyCorners(), so the order of the combo's
        // entries must match RectangleCornerType.
        m_corners->setCurrentIndex(static_cast<int>(rectangle->cornerType()));
    }
    if (polygon)
        writeInt(m_sides, polygon->numSides());
    m_grid->setRowVisible(m_corners, rectangle);
    m_grid->setRowVisible(m_sides, polygon);
    setTitle(rectangle ? tr("Rectangle") : polygon ? tr("Polygon") : tr("Circle"));
    show();
}

void ShapeProperties::applyCorners(int index)
{
    if (const RectangleGeometry* rectangle = m_element ? asRectangleGeometry(m_element->geometry()) : nullptr)
        replaceGeometry(rectangle->withCornerType(static_cast<RectangleCornerType>(index)));
}

void ShapeProperties::applySides()
{
    int sides = 0;
    // The order matters: a field that the user has not touched is left alone before its range is
    // checked. 3 and 50 are the outermost values offered to the check.
    if (!m_element || !m_sides->isModified() ||
        !checkIntegerRange(m_sides, FewestSides, MostSides, tr("Sides"), &sides))
        return;
    if (const auto* polygon = dynamic_cast<const RegularPolygonGeometry*>(m_element->geometry().get()))
        replaceGeometry(polygon->withNumSides(sides));
}

// An untouched field shows a rounded value, which must not become the radius.
void ShapeProperties::applyRadius()
{
    double radius = 0.0;
    if (!m_element || !m_radius->isModified() ||
        !checkDimensionRange(this, m_radius, &radius, m_doc->displayMM(), RadiusRange, tr("Radius")))
        return;

    const ElementGeometryPtr geometry = m_element->geometry();
    if (const RectangleGeometry* rectangle = asRectangleGeometry(geometry)) {
        VelmoraApp::instance()->setLastRectangleRadius(radius);
        replaceGeometry(rectangle->withCornerRadius(radius));
    } else if (const auto* radial = dynamic_cast<const RadialGeometry*>(geometry.get())) {
        replaceGeometry(radial->withRadius(radius));
    }
}

void ShapeProperties::replaceGeometry(const ElementGeometryPtr& geometry)
{
    // When the pointer is the one that the element already holds, no undo step is made. The
    // refresh still runs, so the field shows the element's value again.
    if (geometry != m_element->geometry())
        m_doc->pushUndo(createReplaceGeometryAction(m_element, geometry));
    refresh();
}
