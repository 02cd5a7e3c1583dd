#include "commands/design/select/SelectCirclesDialog.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

    auto* ok = named<QPushButton>("ok", tr("Ok"));
    auto* cancel = named<QPushButton>("cancel", tr("Cancel"));
    connect(ok, &QPushButton::clicked, this, &SelectCirclesDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SelectCirclesDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addStretch();
    layout->addLayout(buttons);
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
    if (m_minimum.read() && m_maximum.read())
        QDialog::accept();
}
