/*
 * Shows a table of toolpath volumes with two totals, one for all rows and one for the selected
 * ones. Volumes are held in cubic millimetres and become text only in volumeText(), which adds the
 * extra percentage and converts to the chosen unit. A change of unit, percentage or data therefore
 * just fills the table again from m_volumes. The constructor reads the unit and the percentage
 * from the settings, and the destructor writes them back.
 */
#include "commands/simulate/ToolpathVolumeDialog.h"

#include "app/VelmoraApp.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"
#include "foundation/Log.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>

#include <fmt/format.h>

#include <algorithm>

namespace {

struct VolumeUnit {
    const char* name;
    const char* symbol;
    double perMillilitre;
};

/// The position is what the settings store.
constexpr VolumeUnit Units[] = {
    {QT_TRANSLATE_NOOP("ToolpathVolumeDialog", "Milliliters"), "ml", 1.0},
    {QT_TRANSLATE_NOOP("ToolpathVolumeDialog", "Cubic Inches"), "cu-in", 0.06102374},
    {QT_TRANSLATE_NOOP("ToolpathVolumeDialog", "Fluid Ounces"), "fl-oz", 0.03381413},
};

constexpr char UnitsKey[] = "volumeUnits";
constexpr char ExtraKey[] = "extraVolume";

// Keeps the percentage within 0 to 500. The comparison is false for NaN as well, which thus
// becomes 0.
double clampedExtra(double percent)
{
    return percent > 0.0 ? std::min(percent, 500.0) : 0.0;
}

} // namespace

ToolpathVolumeDialog::ToolpathVolumeDialog(QWidget* parent)
    : QDialog(parent), m_units(named<QComboBox>("units")), m_extra(named<QLineEdit>("extra")),
      m_table(named<QTableWidget>("table", 0, 2))
{
    setObjectName("ToolpathVolumeDialog");
    setWindowTitle(tr("Toolpath Volumes"));
    resize(400, 415);

    const QSettings& settings = VelmoraApp::instance()->settings();
    for (const VolumeUnit& unit : Units)
        m_units->addItem(tr(unit.name));
    // A missing setting reads as 0, the first unit. The clamp keeps a stored position that is out
    // of range from indexing past Units.
    m_units->setCurrentIndex(std::clamp(settings.value(UnitsKey).toInt(), 0, m_units->count() - 1));
    m_extraPercent = clampedExtra(settings.value(ExtraKey).toDouble());
    writeDouble(m_extra, m_extraPercent, 0);

    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();

    auto* grid = new FieldGrid(this);
    grid->addFullRow(m_units);
    grid->addRow(tr("Extra Volume"), m_extra, "%");
    grid->addFullRow(m_table);
    m_totalSelected = grid->addValue(tr("Total Selected"), "totalSelected");
    m_total = grid->addValue(tr("Total"), "total");

    // Connected only now, because adding the first unit changes the current index, and
    // updateTable() needs the total labels, which have just been made.
    connect(m_units, &QComboBox::currentIndexChanged, this, &ToolpathVolumeDialog::updateTable);
    connect(m_extra, &QLineEdit::editingFinished, this, &ToolpathVolumeDialog::readExtra);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ToolpathVolumeDialog::updateSelectedTotal);
}

ToolpathVolumeDialog::~ToolpathVolumeDialog()
{
    QSettings& settings = VelmoraApp::instance()->settings();
    settings.setValue(UnitsKey, m_units->currentIndex());
    settings.setValue(ExtraKey, m_extraPercent);
}

void ToolpathVolumeDialog::setVolumes(std::vector<ToolpathVolume> volumes)
{
    m_volumes = std::move(volumes);
    updateTable();
}

void ToolpathVolumeDialog::readExtra()
{
    const double typed = readDouble(m_extra);
    m_extraPercent = clampedExtra(typed);
    // The field is rewritten only when the limits changed the number, so 600 becomes 500 while an
    // accepted entry stays as typed.
    if (m_extraPercent != typed)
        writeDouble(m_extra, m_extraPercent, 0);
    updateTable();
}

void ToolpathVolumeDialog::updateTable()
{
    m_table->setHorizontalHeaderLabels({tr("Toolpath"), tr("Volume (%1)").arg(Units[m_units->currentIndex()].symbol)});
    m_table->setRowCount(static_cast<int>(m_volumes.size()));
    double total = 0.0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto& [name, volume] = m_volumes[row];
        m_table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(name)));
        m_table->setItem(row, 1, new QTableWidgetItem(volumeText(volume)));
        // Sums the plain volumes; the extra and the unit are applied once, to the total.
        total += volume;
    }
    m_total->setText(volumeText(total));
    // Needed even when the selection stays the same, since the unit, the percentage or the volumes
    // may have changed.
    updateSelectedTotal();
}

void ToolpathVolumeDialog::updateSelectedTotal()
{
    double total = 0.0;
    // Table rows and m_volumes share one order, so the row number serves as index to both.
    for (int row = 0; row < std::ssize(m_volumes); ++row) {
        if (m_table->selectionModel()->rowIntersectsSelection(row)) {
            kr::LogDebug(fmt::format("Selected row: {}", row));
            total += m_volumes[row].volume;
        }
    }
    m_totalSelected->setText(volumeText(total));
}

QString ToolpathVolumeDialog::volumeText(double cubicMillimetres) const
{
    // A thousand cubic millimetres make a millilitre. With 10 % extra, 10000 becomes 1.1 * 10000 /
    // 1000 = 11 ml, which is shown as about 0.67 in cubic inches.
    const double millilitres = (1.0 + m_extraPercent / 100.0) * cubicMillimetres / 1000.0;
    return formatNumber(millilitres * Units[m_units->currentIndex()].perMillilitre);
}
