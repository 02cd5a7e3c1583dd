/*
 * Lays out two length fields for a smallest and a largest diameter and reads them when the dialog
 * is accepted. Values go in and out in millimetres, while the document given to the fields
 * determines how they are displayed.
 */
#include "commands/design/select/SelectCirclesDialog.h"

#include "forms/FieldGrid.h"
#include "forms/OkCancelRow.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr DimensionRange MinimumRange{0.0, 1000.0, 0.0, 24.0};
constexpr DimensionRange MaximumRange{0.1, 1000.0, 0.01, 24.0};
constexpr QSize InitialSize(400, 164);

} // namespace

SelectCirclesDialog::SelectCirclesDialog(QWidget* parent, const CADDoc* doc)
    : QDialog(parent), m_fields(new FieldGrid),
      m_minimum(m_fields, tr("Minimum Diameter"), "minDiameter", doc, MinimumRange),
      m_maximum(m_fields, tr("Maximum Diameter"), "maxDiameter", doc, MaximumRange)
{
    setObjectName("SelectCirclesDialog");
    setWindowTitle(tr("Select Circles"));
    m_fields->unitOf(m_minimum.edit())->setObjectName("units1");
    m_fields->unitOf(m_maximum.edit())->setObjectName("units2");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addStretch();
    layout->addLayout(makeOkCancelRow(this));
    prepareDialog(this);
    resize(InitialSize);
}

void SelectCirclesDialog::setValues(double minimum, double maximum)
{
    m_minimum.setValue(minimum);
    m_maximum.setValue(maximum);
}

void SelectCirclesDialog::accept()
{
    // The second field is read only if the first one passes. The two values are not compared with
    // each other.
    if (m_minimum.read() && m_maximum.read())
        QDialog::accept();
}
