/*
 * Shows a JobSettings in four groups of controls and collects the user's changes in m_values. The
 * constructor builds the groups and shows the default settings; the document is only handed on to
 * the length fields, so the caller supplies the real values through setValues. Each length field
 * is tied to its member of m_values by an entry in m_lengths, which the code for showing,
 * converting and checking lengths walks through. The other controls are read together by
 * readChoices, when the units change and when the dialog is accepted.
 */
#include "commands/job/setup/JobSetupDialog.h"

#include "forms/ExpressionEventFilter.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/OkCancelRow.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr DimensionRange SideRange{1.0, LargestStockSide, 0.1, 200.0};
constexpr DimensionRange ThicknessRange{0.1, LargestThickness, 0.005, 20.0};
constexpr DimensionRange RetractRange{0.25, 50.0, 0.01, 20.0};

// Matches the order of the entries that addJob puts in the units combo.
enum UnitsItem { InchItem, MillimetreItem };

/// The routers, then the desktop mills.
QStringList machineNames()
{
    return {"Tessmar",    "Tessmar XL", "Tessmar Pro", "Tessmar Pro XL",
            "Tessmar HD", "Velliq 2",   "Velliq 3",    "Velliq Pro"};
}

void showPicture(QLabel* label, const char* name)
{
    setPicture(label, QStringLiteral(":/qml/images/%1.png").arg(name));
}

} // namespace

JobSetupDialog::JobSetupDialog(QWidget* parent, const CADDoc* doc) : QDialog(parent)
{
    setObjectName("JobSetupDialog");
    setWindowTitle(tr("Job Setup"));

    auto* layout = new QVBoxLayout(this);
    addStockSize(doc);
    addThickness(doc);
    addToolpathZero();
    addJob(doc);
    layout->addStretch();
    layout->addLayout(makeOkCancelRow(this));

    // Connected only after all groups exist, because filling a combo can change its index, and the
    // slots use controls from several groups.
    connect(m_zeroXY, &QComboBox::currentIndexChanged, this, &JobSetupDialog::updatePictures);
    connect(m_zeroZ, &QComboBox::currentIndexChanged, this, &JobSetupDialog::updatePictures);
    connect(m_units, &QComboBox::currentIndexChanged, this, &JobSetupDialog::switchUnits);
    updateControls();
    prepareDialog(this);
}

// Appends a titled box to the dialog's layout, which must already exist, so groups appear in the
// order of the calls. The picture may be null; otherwise it stands to the left of the returned
// grid, which takes the remaining width.
FieldGrid* JobSetupDialog::addGroup(const QString& objectName, const QString& title, QLabel* picture)
{
    auto* group = named<QGroupBox>(objectName, title);
    layout()->addWidget(group);
    auto* row = new QHBoxLayout(group);
    if (picture)
        row->addWidget(picture);

    auto* grid = new FieldGrid;
    grid->setAlignment(Qt::AlignVCenter);
    row->addLayout(grid, 1);
    return grid;
}

void JobSetupDialog::addStockSize(const CADDoc* doc)
{
    auto* picture = named<QLabel>("label_2");
    showPicture(picture, "stock_size_xy");
    FieldGrid* grid = addGroup("groupBox", tr("Stock Size"), picture);
    QLineEdit* width = grid->addLength(tr("Width (X)"), "width", doc);
    QLineEdit* height = grid->addLength(tr("Height (Y)"), "height", doc);
    m_resolution = grid->addCombo(
        tr("Model Resolution"), "resolution",
        {tr("Standard"), tr("High (2x)"), tr("Very High (4x)"), tr("Extreme (20x)"), tr("Maximum (50x)")});
    // Height is listed before width, so it is the first to be checked although it is shown second.
    // The pointer stays valid because m_values is a member that is assigned to but never replaced.
    m_lengths.push_back({height, grid->unitOf(height), &m_values.height, SideRange, tr("Height")});
    m_lengths.push_back({width, grid->unitOf(width), &m_values.width, SideRange, tr("Width")});
}

void JobSetupDialog::addThickness(const CADDoc* doc)
{
    m_zeroZPicture = named<QLabel>("zStockLabel");
    FieldGrid* grid = addGroup("groupBox_2", tr("Stock Thickness"), m_zeroZPicture);
    QLineEdit* thickness = grid->addLength(tr("Thickness (Z)"), "thickness", doc);
    m_zeroZ = grid->addCombo(tr("Zero Height"), "zeroZ", {tr("Top"), tr("Bottom")});
    m_lengths.push_back({thickness, grid->unitOf(thickness), &m_values.thickness, ThicknessRange, tr("Thickness")});
}

void JobSetupDialog::addToolpathZero()
{
    m_zeroXYPicture = named<QLabel>("xyStockLabel");
    m_zeroXY = named<QComboBox>("zeroXY");
    // The order must follow the values of ZeroXY, since the index is cast to that type and also
    // selects the picture in updatePictures.
    m_zeroXY->addItems({tr("Lower-Left"), tr("Center-Left"), tr("Top-Left"), tr("Center")});
    addGroup("groupBox_3", tr("Toolpath Zero"), m_zeroXYPicture)->addFullRow(m_zeroXY);
}

void JobSetupDialog::addJob(const CADDoc* doc)
{
    FieldGrid* grid = addGroup("groupBox_4", tr("Job"), nullptr);
    m_material = grid->addCombo(tr("Material"), "material");
    m_material->setEnabled(false);
    m_machine = grid->addCombo(tr("Machine"), "machine", machineNames());
    QLineEdit* retract = grid->addLength(tr("Retract Height"), "retractheight", doc);
    m_units = grid->addCombo(tr("Units"), "units", {tr("Inch"), tr("MM")});
    m_lengths.push_back({retract, grid->unitOf(retract), &m_values.retractHeight, RetractRange, tr("Retract Height")});
}

void JobSetupDialog::addMaterials(const QStringList& names)
{
    m_material->addItems(names);
    // The combo starts disabled and becomes usable only when there is something to choose.
    m_material->setEnabled(m_material->count() > 0);
}

void JobSetupDialog::setValues(const JobSettings& values)
{
    m_values = values;
    // With an exact zero present, applyJobSetup would ignore what the user picks in the two zero
    // combos.
    m_values.exactZero.reset();
    updateControls();
}

void JobSetupDialog::updateControls()
{
    // Without the blocker, setting the units here would call switchUnits, which reads the fields
    // while they still show old values and then calls this method again.
    const QSignalBlocker blocker(m_units);
    m_units->setCurrentIndex(m_values.displayMM ? MillimetreItem : InchItem);
    for (const LengthField& field : m_lengths) {
        // Each length field must have an ExpressionEventFilter among its children, since the
        // result is used unchecked. It is told the units along with the text and the label, so
        // that all three agree.
        field.edit->findChild<ExpressionEventFilter*>()->setUnitsMM(m_values.displayMM);
        writeDimension(field.edit, *field.value, m_values.displayMM);
        setUnitsLabel(field.unit, m_values.displayMM);
    }
    m_resolution->setCurrentIndex(m_values.modelResolution);
    m_zeroZ->setCurrentIndex(static_cast<int>(m_values.zeroZ));
    m_zeroXY->setCurrentIndex(static_cast<int>(m_values.zeroXY));
    m_material->setPlaceholderText(m_values.material);
    m_material->setCurrentText(m_values.material);
    m_machine->setCurrentText(m_values.machine);
    // Called explicitly because the combos send no signal when their index stays the same.
    updatePictures();
}

void JobSetupDialog::updatePictures()
{
    // Indexed by ZeroXY, so the combo must have a current entry: an index of -1 would fall outside
    // the array.
    static constexpr const char* picturesByZeroXY[] = {"zero_xy_sw", "zero_xy_w", "zero_xy_nw", "zero_xy_center"};
    showPicture(m_zeroXYPicture, picturesByZeroXY[m_zeroXY->currentIndex()]);
    const bool atTop = static_cast<ZeroZ>(m_zeroZ->currentIndex()) == ZeroZ::Top;
    showPicture(m_zeroZPicture, atTop ? "stock_size_z_top" : "stock_size_z_bottom");
}

// Copies everything but the lengths, which switchUnits and accept store through the pointers in
// m_lengths.
void JobSetupDialog::readChoices()
{
    m_values.modelResolution = m_resolution->currentIndex();
    m_values.zeroZ = static_cast<ZeroZ>(m_zeroZ->currentIndex());
    m_values.zeroXY = static_cast<ZeroXY>(m_zeroXY->currentIndex());
    m_values.displayMM = m_units->currentIndex() == MillimetreItem;
    m_values.machine = m_machine->currentText();
    // With no entry selected, the earlier material is kept, so a name that the list lacks is not
    // replaced by empty text.
    if (m_material->currentIndex() >= 0)
        m_values.material = m_material->currentText();
}

// Runs after the combo has changed but while m_values.displayMM still holds the old units, so the
// fields are read in the units they were typed in. Only then does readChoices take over the new
// units, and updateControls rewrites the fields. readChoices must come before updateControls,
// which would otherwise reset the other combos to their older values.
void JobSetupDialog::switchUnits()
{
    for (const LengthField& field : m_lengths) {
        // Reading back the rounded inches would turn 400 mm into 399.999.
        if (field.edit->text() == formatDimension(*field.value, m_values.displayMM))
            continue;
        evaluateField(field.edit);
        *field.value = readDimension(field.edit, m_values.displayMM);
    }
    readChoices();
    updateControls();
}

void JobSetupDialog::accept()
{
    // Stops at the first length that fails, in the order height, width, thickness, retract height.
    // The units in m_values match those on screen, because switchUnits updates them at each
    // change.
    for (const LengthField& field : m_lengths) {
        if (!checkDimensionRange(this, field.edit, field.value, m_values.displayMM, field.range, field.name))
            return;
    }
    readChoices();
    QDialog::accept();
}
