/*
 * Lays out the cylinder's values in a grid with one column for each end, and can make the second
 * end follow the first. While the box for equal ends is ticked, syncSecondEnd() copies text and
 * ticks as they are edited, and readOwnFields() copies the checked values when the pane is
 * applied. Edits of the width radii and the check boxes also emit outlineChanged() at once,
 * without waiting for Apply.
 */
#include "commands/model/panes/ModelCylinderPane.h"

#include "document/CADDoc.h"
#include "forms/ExpressionEventFilter.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr DimensionRange RadiusRange{0.01, 1000, 0.001, 40};
constexpr int NarrowestField = 60;
constexpr Qt::Alignment CaptionAlignment = Qt::AlignRight | Qt::AlignVCenter;

// The end columns must stay adjacent, as a cell is found by FirstEndColumn + end. ColumnCount is
// the span of the check box below the rows.
enum Column { CaptionColumn, FirstEndColumn, SecondEndColumn, UnitColumn, ColumnCount };

} // namespace

ModelCylinderPane::ModelCylinderPane(VelmoraWindow* window, const CylinderShape& shape)
    : HeightPointsPane(tr("Cylinder"), window), m_grid(new QGridLayout(addGroup(tr("Cylinder"), "shapeParametersBox")))
{
    const CylinderShape::Parameters& values = shape.parameters();
    // The headings fill row 0 first, because the later rows are placed at rowCount(), starting
    // with row 1.
    m_grid->addWidget(named<QLabel>("end1Label", tr("End 1")), 0, FirstEndColumn);
    m_grid->addWidget(named<QLabel>("end2Label", tr("End 2")), 0, SecondEndColumn);
    const EditPair heights = addLengthRow(tr("Height"), "height", "unitsLabel1");
    const EditPair widthRadii = addLengthRow(tr("Width Radius"), "radiusW", "unitsLabel3");
    const EditPair heightRadii = addLengthRow(tr("Height Radius"), "radiusH", "unitsLabel4");
    addRoundedRow(values);

    const bool metric = doc()->displayMM();
    for (const int end : {0, 1}) {
        // Called for end 0 and then end 1, so that the point index in the base class equals the
        // end index that fieldsOf() passes to it.
        addHeight(heights[end], values.ends[end].z);
        m_widthRadius[end] =
            ValueField::length(widthRadii[end], tr("Width Radius %1").arg(end + 1), RadiusRange, metric);
        m_widthRadius[end].setValue(values.widthRadius[end]);
        m_heightRadius[end] =
            ValueField::length(heightRadii[end], tr("Height Radius %1").arg(end + 1), RadiusRange, metric);
        m_heightRadius[end].setValue(values.heightRadius[end]);
        connect(widthRadii[end], &QLineEdit::editingFinished, this, &ModelCylinderPane::emitOutlineChanged);
    }

    m_uniform = watch(named<QCheckBox>("uniform", tr("Same at both ends")));
    m_grid->addWidget(m_uniform, m_grid->rowCount(), CaptionColumn, 1, ColumnCount);
    m_uniform->setChecked(values.sameAtBothEnds);
    // Called directly because the box was set before its signal was connected.
    syncSecondEnd();
    // Only the first end's fields are connected. Writing to the second end therefore does not call
    // back into the copying.
    for (const ValueField* field : fieldsOf(0))
        connect(field->edit(), &QLineEdit::textChanged, this, &ModelCylinderPane::syncSecondEnd);
    // The copying is connected before the outline signal and so runs first. It may tick the second
    // box, which enters these slots again; that ends there, since setting a box to the state it
    // has emits nothing.
    for (const QCheckBox* box : {m_rounded[0], m_rounded[1], m_uniform}) {
        connect(box, &QCheckBox::toggled, this, &ModelCylinderPane::syncSecondEnd);
        connect(box, &QCheckBox::toggled, this, &ModelCylinderPane::emitOutlineChanged);
    }

    addComponentFields(shape);
    addHint(tr("Drag the point markers to move the ends. Double-click a marker to select its height."));
    // Comes last because it clears the changed mark that filling the watched fields above has set.
    addButtons(Preview::ApplyFirst);
}

ModelCylinderPane::EditPair ModelCylinderPane::addLengthRow(const QString& caption, const QString& objectName,
                                                            const QString& unitsName)
{
    const int row = m_grid->rowCount();
    m_grid->addWidget(new QLabel(caption), row, CaptionColumn, CaptionAlignment);
    EditPair edits{};
    for (const int end : {0, 1}) {
        // The end number completes the object name: "radiusW" gives "radiusW1" and "radiusW2".
        edits[end] = watch(named<QLineEdit>(objectName + QString::number(end + 1)));
        edits[end]->setMinimumWidth(NarrowestField);
        installExpressionFilter(edits[end], doc());
        m_grid->addWidget(edits[end], row, FirstEndColumn + end);
    }
    m_grid->addWidget(named<QLabel>(unitsName, unitName(doc()->displayMM())), row, UnitColumn);
    return edits;
}

void ModelCylinderPane::addRoundedRow(const CylinderShape::Parameters& values)
{
    const int row = m_grid->rowCount();
    m_grid->addWidget(named<QLabel>("roundedLabel", tr("Rounded")), row, CaptionColumn, CaptionAlignment);
    for (const int end : {0, 1}) {
        m_rounded[end] = watch(named<QCheckBox>("pill" + QString::number(end + 1)));
        m_rounded[end]->setChecked(values.rounded[end]);
        m_grid->addWidget(m_rounded[end], row, FirstEndColumn + end, Qt::AlignLeft);
    }
}

CylinderShape::Parameters ModelCylinderPane::parameters() const
{
    // The ends member is not set here: the pane has only their heights, which are read through
    // heightOf().
    return {.heightRadius = {m_heightRadius[0].value(), m_heightRadius[1].value()},
            .widthRadius = {m_widthRadius[0].value(), m_widthRadius[1].value()},
            .rounded = {m_rounded[0]->isChecked(), m_rounded[1]->isChecked()},
            .sameAtBothEnds = m_uniform->isChecked()};
}

void ModelCylinderPane::heightSelected(int point)
{
    // With equal ends the second height field is disabled and cannot take the focus, so both
    // markers lead to the first.
    HeightPointsPane::heightSelected(m_uniform->isChecked() ? 0 : point);
}

std::array<ValueField*, 3> ModelCylinderPane::fieldsOf(int end)
{
    return {&heightField(end), &m_widthRadius[end], &m_heightRadius[end]};
}

bool ModelCylinderPane::readEnd(int end)
{
    // Stops at the first field that fails, in the order height, width radius, height radius.
    return std::ranges::all_of(fieldsOf(end), &ValueField::read);
}

bool ModelCylinderPane::readOwnFields()
{
    if (!readEnd(0))
        return false;
    if (!m_uniform->isChecked())
        return readEnd(1);
    // The second end's fields are not read in this case; they take the values that have just
    // passed the check for the first.
    const auto first = fieldsOf(0);
    for (std::size_t i = 0; i < first.size(); ++i)
        fieldsOf(1)[i]->setValue(first[i]->value());
    return true;
}

void ModelCylinderPane::syncSecondEnd()
{
    const bool uniform = m_uniform->isChecked();
    const auto first = fieldsOf(0);
    for (std::size_t i = 0; i < first.size(); ++i) {
        QLineEdit* second = fieldsOf(1)[i]->edit();
        second->setEnabled(!uniform);
        // Text is copied, not values, so an unfinished or invalid entry is mirrored too. After the
        // box is cleared, the second end keeps the copy as its starting point.
        if (uniform)
            writeText(second, first[i]->edit()->text());
    }
    m_rounded[1]->setEnabled(!uniform);
    if (uniform)
        m_rounded[1]->setChecked(m_rounded[0]->isChecked());
}

void ModelCylinderPane::emitOutlineChanged()
{
    std::array<double, 2> radii{};
    for (const int end : {0, 1}) {
        // Clamping gives the outline a usable radius while the user is still editing, where
        // readOwnFields() would reject the entry.
        checkDimensionRange(this, m_widthRadius[end].edit(), &radii[end], doc()->displayMM(), RadiusRange,
                            tr("Width Radius"), OutOfRange::Clamp);
    }
    // Follows the check, so that whatever it left in the first end's field is mirrored when the
    // ends are equal.
    syncSecondEnd();
    emit outlineChanged(radii[0], radii[1], m_rounded[0]->isChecked(), m_rounded[1]->isChecked());
}
