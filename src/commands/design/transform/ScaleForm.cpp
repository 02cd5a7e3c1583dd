/*
 * Turns a typed size or factor into scale factors for X and Y and emits them. loadValues() stores
 * the present size of the selection, and readSize() divides by it, so the form has to be loaded
 * again after each change of size. Emitting applyScale() does not itself update that stored size.
 */
#include "commands/design/transform/ScaleForm.h"

#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"

#include <QCheckBox>

namespace {

constexpr DimensionRange SizeRange{0.0, 10000.0, 0.0, 400.0};
constexpr double LargestFactor = 1000.0;

} // namespace

ScaleForm::ScaleForm(const CADDoc* doc)
    : TransformForm(tr("Scale")), m_sizeFields(addFields(tr("Size"))),
      m_width(m_sizeFields, tr("Width"), "newX", doc, SizeRange),
      m_height(m_sizeFields, tr("Height"), "newY", doc, SizeRange),
      m_proportional(m_sizeFields->addCheckBox(tr("Keep Proportions"), "proportional")),
      m_factor(addFields(tr("Scale By"))->addNumber(tr("Factor"), "scale", doc))
{
    setObjectName("ScaleForm");
    m_proportional->setChecked(true);
    watch(m_width.edit(), [this] { readSize(Qt::Horizontal); });
    watch(m_height.edit(), [this] { readSize(Qt::Vertical); });
    watch(m_factor, [this] { readFactor(); });
}

void ScaleForm::loadValues(const QSizeF& current)
{
    m_current = current;
    m_width.setValue(current.width());
    m_height.setValue(current.height());
    writeDouble(m_factor, 1.0);
    setNotChanged();
}

void ScaleForm::readSize(Qt::Orientation side)
{
    const bool horizontal = side == Qt::Horizontal;
    LengthField& field = horizontal ? m_width : m_height;
    if (!field.read())
        return;
    const double factor = field.value() / (horizontal ? m_current.width() : m_current.height());
    // With a present width of 50, typing 100 gives a factor of 2. That emits (2, 2) when
    // proportions are kept and (2, 1) when they are not.
    const double other = m_proportional->isChecked() ? factor : 1.0;
    emit applyScale(horizontal ? factor : other, horizontal ? other : factor);
}

void ScaleForm::readFactor()
{
    double factor = 1.0;
    // One factor serves both directions here, whatever the proportions box says.
    if (checkRange(this, m_factor, &factor, -LargestFactor, LargestFactor, tr("Factor")))
        emit applyScale(factor, factor);
}
