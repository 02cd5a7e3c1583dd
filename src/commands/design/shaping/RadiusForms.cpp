/*
 * Provides the radius form shared by the rounding commands, and its two variants. The form keeps
 * the last valid radius in millimetres; readRadius checks the field against the range and signals
 * only a changed value. Leaving the field and pressing OK both go through it, so listeners get a
 * new radius before doneClicked. The variants add their own texts and turn a number into the count
 * line.
 */
#include "commands/design/shaping/RadiusForms.h"

#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

constexpr DimensionRange RadiusRange{0.01, 1000.0, 0.001, 50.0};
constexpr double DefaultRadiusMetric = 12.0;
// Half an inch in millimetres: 0.5 * 25.4 = 12.7.
constexpr double DefaultRadiusImperial = 12.7;

} // namespace

RadiusForm::RadiusForm(const QString& title, const QString& instruction, const CADDoc* doc)
    : SideForm(title), m_displayMM(doc->displayMM())
{
    if (!instruction.isEmpty())
        addText(instruction, "label");
    m_fields = addFields();
    m_radiusField = m_fields->addLength(tr("Radius"), "radius", doc);
    m_count = addText({}, "numNodes");

    connect(m_radiusField, &QLineEdit::editingFinished, this, [this] {
        // Closing the form ends the editing too, and is no reason to complain.
        if (isVisible())
            readRadius();
    });
    QDialogButtonBox* buttons = addOkCancel();
    connect(buttons, &QDialogButtonBox::accepted, this, &RadiusForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RadiusForm::cancelClicked);
}

double RadiusForm::defaultRadius(const CADDoc* doc)
{
    return doc->displayMM() ? DefaultRadiusMetric : DefaultRadiusImperial;
}

void RadiusForm::setRadius(double millimetres)
{
    // Stored as well as shown, so that readRadius has a value to compare the field with.
    m_radius = millimetres;
    writeDimension(m_radiusField, millimetres, m_displayMM);
}

void RadiusForm::accept()
{
    if (readRadius())
        emit doneClicked();
}

void RadiusForm::showCount(const QString& text)
{
    m_count->setText(text);
}

bool RadiusForm::readRadius()
{
    double radius = m_radius;
    if (!checkDimensionRange(this, m_radiusField, &radius, m_displayMM, RadiusRange, tr("Radius")))
        return false;
    // Moves the new radius in and compares the old one with it. After a change from 12 to 15 the
    // first read emits 15; a second read, as when OK follows the end of editing, emits nothing.
    if (std::exchange(m_radius, radius) != radius)
        emit parametersUpdated(radius);
    return true;
}

FilletForm::FilletForm(const CADDoc* doc)
    : RadiusForm(tr("Corner Tool"), tr("Click on any marked corner to apply a fillet."), doc)
{
    setObjectName("FilletForm");
}

void FilletForm::onNumberOfNodesChanged(int corners)
{
    if (corners == 0)
        showCount(tr("No valid corners found"));
    else
        showCount(corners == 1 ? tr("1 Valid corner found") : tr("%1 Valid corners found").arg(corners));
}

// The base is built first, so its field grid already exists when the check box is added after the
// radius.
FilletAllForm::FilletAllForm(const CADDoc* doc)
    : RadiusForm(tr("Fillet All"), {}, doc), m_replace(fields()->addCheckBox(tr("Replace Original Vectors"), "replace"))
{
    setObjectName("FilletAllForm");
}

void FilletAllForm::onNumberOfNodesChanged(int vectors)
{
    if (vectors == 0)
        showCount(tr("No valid vectors found"));
    else
        showCount(vectors == 1 ? tr("1 Valid vector found") : tr("%1 Valid vectors found").arg(vectors));
}

bool FilletAllForm::replaceChecked() const
{
    return m_replace->isChecked();
}
