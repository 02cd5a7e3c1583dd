#include "forms/LengthField.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"

#include <QLineEdit>

LengthField::LengthField(FieldGrid* grid, const QString& caption, const QString& objectName, const CADDoc* doc,
                         const DimensionRange& range)
    : m_edit(grid->addLength(caption, objectName, doc)), m_caption(caption), m_range(range), m_metric(doc->displayMM())
{
}

void LengthField::setValue(double millimetres)
{
    m_value = millimetres;
    writeDimension(m_edit, millimetres, m_metric);
}

bool LengthField::read()
{
    double typed = 0.0;
    if (!checkDimensionRange(m_edit->window(), m_edit, &typed, m_metric, m_range, m_caption))
        return false;
    if (m_edit->text() != formatDimension(m_value, m_metric))
        m_value = typed;
    return true;
}
