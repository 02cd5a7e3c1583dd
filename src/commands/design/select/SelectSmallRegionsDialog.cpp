/*
 * Asks for the circumference and area below which a region counts as small. Limits are kept in
 * millimetres and square millimetres and converted on the way into and out of the fields. An area
 * needs the unit factor twice, but the field helpers apply it once, so the second conversion is
 * done here.
 */
#include "commands/design/select/SelectSmallRegionsDialog.h"

#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr DimensionRange LimitRange{0.0, 50.0, 0.0, 2.0};
constexpr QSize InitialSize(400, 236);
constexpr int GapBelowNote = 10;

} // namespace

SelectSmallRegionsDialog::Limits SelectSmallRegionsDialog::defaultValues(bool metric)
{
    // Millimetres in both cases. 3.175 mm is 1/8 inch, and 1.27 square millimetres are about 0.002
    // square inches.
    return metric ? Limits{3.0, 1.0} : Limits{3.175, 1.27};
}

SelectSmallRegionsDialog::SelectSmallRegionsDialog(QWidget* parent, const CADDoc* doc)
    : QDialog(parent), m_metric(doc->displayMM()),
      m_note(named<QLabel>("onlySlected", tr("Note: Only selected items will be evaluated.")))
{
    setObjectName("SelectSmallRegionsDialog");
    setWindowTitle(tr("Select Small Regions"));

    auto* fields = new FieldGrid;
    m_circumference = fields->addLength(tr("Minimum Circumference"), "circumference", doc);
    m_area = fields->addLength(tr("Minimum Area"), "area", doc);
    // addLength labels the field as a length, so the unit is overwritten with its square.
    fields->unitOf(m_area)->setText(unitName(m_metric) + QChar(u'²'));

    auto* reset = named<QPushButton>("btnReset", tr("Reset Values"));
    // Push buttons in a dialog are auto-default, so Enter in a field could otherwise trigger the
    // reset.
    reset->setAutoDefault(false);
    // Changes only this dialog's values. Cancelling afterwards leaves the caller's stored limits
    // as they were.
    connect(reset, &QPushButton::clicked, this, [this] { setValues(defaultValues(m_metric)); });
    fields->addRow({}, reset);
    fields->setAlignment(reset, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note, 0, Qt::AlignHCenter);
    layout->addSpacing(GapBelowNote);
    layout->addLayout(fields);
    layout->addWidget(named<QLabel>("units", tr("All units in ") + (m_metric ? tr("mm") : tr("inches"))), 0,
                      Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(makeDialogButtons(this));
    prepareDialog(this);
    resize(InitialSize);
}

void SelectSmallRegionsDialog::setValues(const Limits& limits)
{
    // The defaults step in only if neither limit is positive. In a metric document 0 and 0 become
    // 3 and 1, but 0 and 5 stay as they are.
    m_limits = limits.circumference <= 0.0 && limits.area <= 0.0 ? defaultValues(m_metric) : limits;
    writeDimension(m_circumference, m_limits.circumference, m_metric);
    // A length field converts once, and an area has to be converted twice.
    writeDimension(m_area, toDisplayUnits(m_limits.area, m_metric), m_metric);
}

void SelectSmallRegionsDialog::setNoteVisible(bool visible)
{
    m_note->setVisible(visible);
}

void SelectSmallRegionsDialog::accept()
{
    Limits read;
    // The first field that fails ends the check and the dialog stays open. m_limits is untouched
    // until both fields have passed.
    if (!checkDimensionRange(this, m_circumference, &read.circumference, m_metric, LimitRange, tr("Circumference")) ||
        !checkDimensionRange(this, m_area, &read.area, m_metric, LimitRange, tr("Area")))
        return;
    // The area has been converted once as if it were a length. An entry of 0.01 square inches
    // arrives as 0.254 and becomes 6.4516 square millimetres here.
    m_limits = {read.circumference, fromDisplayUnits(read.area, m_metric)};
    QDialog::accept();
}
