/*
 * Edits one vlTool in a modal dialog, either an existing tool or a fresh one based on the
 * program's default tool. The constructor builds the fields from the tool's type and display unit,
 * so both must be set before it runs, and showTool then fills them. OK checks the numeric fields
 * before storeTool writes the first value, so a refused or cancelled dialog leaves the tool as it
 * was. The dialog shows the included angle, while the tool stores half of it.
 */
#include "commands/library/ToolDialog.h"

#include "app/VelmoraApp.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/ValueField.h"
#include "forms/Widgets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int NewToolNumber = 10;
// Half the included angle: a new vee or engraver opens with 90 degrees.
constexpr double NewToolHalfAngle = 45.0;
constexpr int HighestToolNumber = 999'999;
constexpr int HighestRpm = 60'000;

// The same round figures in both units, except that the shipped engravers cut less than a thousandth of an inch deep.
constexpr DimensionRange DiameterRange{0.001, 100.0, 0.001, 100.0};
constexpr DimensionRange RateRange{0.5, 10'000.0, 0.5, 10'000.0};
// The third figure is the inch minimum, 0.0001 instead of 0.001.
constexpr DimensionRange DepthRange{0.001, 10'000.0, 0.0001, 10'000.0};
constexpr DimensionRange AllowanceRange{0.0, 4.0, 0.0, 4.0};

/// Limits of a number without a unit.
struct Range {
    double minimum;
    double maximum;
};

// This is the included angle, so the stored half runs from 0 to 80.
constexpr Range AngleRange{0.0, 160.0};
constexpr Range StepoverRange{0.1, 100.0};
constexpr int NumberDecimals = 3;

// Only these types have an angle that the user can set.
bool isPointed(vlTool::Type type)
{
    return type == vlTool::Type::Vee || type == vlTool::Type::Engraver;
}

FieldGrid* addGroup(QBoxLayout* layout, const QString& title, const QString& objectName)
{
    auto* box = named<QGroupBox>(objectName, title);
    layout->addWidget(box);
    return new FieldGrid(box);
}

// The validator keeps out letters, but an empty field or a number below the minimum can stand
// while the user types; checkIntegers refuses those on OK.
QLineEdit* addInteger(FieldGrid* grid, const QString& caption, const QString& objectName, int minimum, int maximum)
{
    QLineEdit* edit = grid->addText(caption, objectName);
    auto* validator = new QIntValidator(minimum, maximum, edit);
    // "10,000" would otherwise pass, and then read as 0.
    QLocale digitsOnly = QLocale::c();
    digitsOnly.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(digitsOnly);
    edit->setValidator(validator);
    return edit;
}

class ToolDialog : public QDialog {
    // The class has no Q_OBJECT, so without this tr() would look its texts up in QDialog's
    // context.
    Q_DECLARE_TR_FUNCTIONS(ToolDialog)

public:
    ToolDialog(QWidget* parent, vlTool& tool);

    void accept() override;

private:
    void addIdentity(FieldGrid* grid);
    void addGeometry(FieldGrid* grid);
    void add2dFeeds(FieldGrid* grid);
    void add3dFeeds(FieldGrid* grid);
    QLayout* makeButtons();
    ValueField addLength(FieldGrid* grid, const QString& caption, const QString& objectName, const QString& unit,
                         const DimensionRange& range);
    ValueField addNumber(FieldGrid* grid, const QString& caption, const QString& objectName, const QString& unit,
                         Range range);
    // Read when the fields are built; the dialog has no control that switches the unit.
    QString lengthUnit() const { return unitName(m_tool.displayMM()); }
    QString rateUnit() const { return m_tool.displayMM() ? tr("mm/min") : tr("in / min"); }

    void showTool();
    bool readNumbers();
    bool checkIntegers();
    void storeTool();

    // Held by reference, so it must outlive the dialog. Only storeTool writes to it.
    vlTool& m_tool;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_vendor = nullptr;
    QLineEdit* m_number = nullptr;
    // The value fields are empty until the add functions assign them; nothing may use them before
    // that.
    ValueField m_diameter;
    ValueField m_angle;
    ValueField m_plungeRate;
    ValueField m_slotFeedrate;
    QLineEdit* m_slotRpm = nullptr;
    ValueField m_slotDepth;
    ValueField m_finishAllowance;
    ValueField m_surfaceFeedrate;
    QLineEdit* m_surfaceRpm = nullptr;
    ValueField m_stepover;
};

ToolDialog::ToolDialog(QWidget* parent, vlTool& tool) : QDialog(parent), m_tool(tool)
{
    setObjectName("ToolDialog");
    setWindowTitle(tr("Edit Tool"));

    auto* layout = new QVBoxLayout(this);
    addIdentity(addGroup(layout, tr("Tool Information"), "groupBox_3"));
    addGeometry(addGroup(layout, tr("Geometry"), "verticalGroupBox"));
    auto* feeds = new QHBoxLayout;
    layout->addLayout(feeds);
    add2dFeeds(addGroup(feeds, tr("2D Speeds and Feeds"), "groupBox"));
    add3dFeeds(addGroup(feeds, tr("3D Speeds and Feeds"), "groupBox_2"));
    layout->addLayout(makeButtons());

    // Needs all the fields, so it follows the add functions.
    showTool();
    prepareDialog(this);
    resize(596, 496);
}

void ToolDialog::addIdentity(FieldGrid* grid)
{
    m_name = grid->addText(tr("Name (Optional)"), "name");
    m_model = grid->addText(tr("Model"), "model");
    m_vendor = grid->addText(tr("Vendor"), "vendor");
    m_number = addInteger(grid, tr("Tool Number"), "toolNumber", 1, HighestToolNumber);
}

void ToolDialog::addGeometry(FieldGrid* grid)
{
    m_diameter = addLength(grid, tr("Diameter"), "diameter", lengthUnit(), DiameterRange);
    m_angle = addNumber(grid, tr("Included Angle"), "angle", tr("degrees"), AngleRange);
    // An end or ball mill shows its stored angle, but greyed out.
    m_angle.edit()->setEnabled(isPointed(m_tool.type()));
}

void ToolDialog::add2dFeeds(FieldGrid* grid)
{
    m_plungeRate = addLength(grid, tr("Plungerate"), "plungerate", rateUnit(), RateRange);
    m_slotFeedrate = addLength(grid, tr("Feedrate"), "slotFeedrate", rateUnit(), RateRange);
    // Zero is allowed here, unlike for the tool number.
    m_slotRpm = addInteger(grid, tr("RPM"), "slotRpm", 0, HighestRpm);
    m_slotDepth = addLength(grid, tr("Depth"), "slotDepth", lengthUnit(), DepthRange);
}

void ToolDialog::add3dFeeds(FieldGrid* grid)
{
    m_finishAllowance = addLength(grid, tr("Finish Allowance"), "finishAllowance", lengthUnit(), AllowanceRange);
    m_surfaceFeedrate = addLength(grid, tr("Feedrate"), "surfaceFeedrate", rateUnit(), RateRange);
    m_surfaceRpm = addInteger(grid, tr("RPM"), "surfaceRpm", 0, HighestRpm);
    m_stepover = addNumber(grid, tr("Stepover"), "stepover", "%", StepoverRange);
}

QLayout* ToolDialog::makeButtons()
{
    auto* ok = named<QPushButton>("okButton", tr("Ok"), this);
    auto* cancel = named<QPushButton>("cancelButton", tr("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ToolDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ToolDialog::reject);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    return row;
}

ValueField ToolDialog::addLength(FieldGrid* grid, const QString& caption, const QString& objectName,
                                 const QString& unit, const DimensionRange& range)
{
    auto* edit = named<QLineEdit>(objectName);
    grid->addRow(caption, edit, unit);
    // The range carries limits for both units; the tool's display unit is passed along with it.
    return ValueField::length(edit, caption, range, m_tool.displayMM(), unit);
}

ValueField ToolDialog::addNumber(FieldGrid* grid, const QString& caption, const QString& objectName,
                                 const QString& unit, Range range)
{
    auto* edit = named<QLineEdit>(objectName);
    grid->addRow(caption, edit, unit);
    // Takes no display unit: degrees and percent are the same for metric and inch tools.
    return ValueField::number(edit, caption, range.minimum, range.maximum, NumberDecimals);
}

void ToolDialog::showTool()
{
    m_name->setText(m_tool.name());
    m_model->setText(m_tool.model());
    m_vendor->setText(m_tool.vendor());
    writeInt(m_number, m_tool.number());
    m_diameter.setValue(m_tool.diameter());
    // A stored 45 is shown as 90; storeTool halves it again.
    m_angle.setValue(2.0 * m_tool.angle());
    m_plungeRate.setValue(m_tool.plungeRate());
    m_slotFeedrate.setValue(m_tool.slotFeedrate());
    writeInt(m_slotRpm, m_tool.slotRpm());
    m_slotDepth.setValue(m_tool.slotDepth());
    m_finishAllowance.setValue(m_tool.finishAllowance());
    m_surfaceFeedrate.setValue(m_tool.surfacingFeedrate());
    writeInt(m_surfaceRpm, m_tool.surfacingRpm());
    m_stepover.setValue(m_tool.surfacingStepover());
}

void ToolDialog::accept()
{
    // Both checks come before the first setter, so a bad number cannot leave the tool half
    // changed. The second runs only when the first has passed, so the user deals with one field at
    // a time.
    if (!readNumbers() || !checkIntegers())
        return;
    storeTool();
    QDialog::accept();
}

/// A field that the user leaves alone keeps the stored number with all its decimals.
bool ToolDialog::readNumbers()
{
    for (ValueField* field : {&m_diameter, &m_angle, &m_plungeRate, &m_slotFeedrate, &m_slotDepth, &m_finishAllowance,
                              &m_surfaceFeedrate, &m_stepover}) {
        // A disabled angle is skipped: a value that the user cannot correct must not keep the
        // dialog open.
        if (field->edit()->isEnabled() && !field->read())
            return false;
    }
    return true;
}

bool ToolDialog::checkIntegers()
{
    for (QLineEdit* edit : {m_number, m_slotRpm, m_surfaceRpm}) {
        // Fails for an empty field, and for 0 as the tool number. The refused text is selected so
        // that typing replaces it.
        if (!edit->hasAcceptableInput()) {
            edit->selectAll();
            edit->setFocus();
            return false;
        }
    }
    return true;
}

// Call only after readNumbers and checkIntegers have passed: toInt() gives 0 for text it cannot
// read, and that 0 would be stored without notice.
void ToolDialog::storeTool()
{
    m_tool.setNumber(m_number->text().toInt());
    m_tool.setName(m_name->text());
    m_tool.setModel(m_model->text());
    m_tool.setVendor(m_vendor->text());
    m_tool.setDiameter(m_diameter.value());
    m_tool.setAngle(m_angle.value() / 2.0);
    m_tool.setPlungeRate(m_plungeRate.value());
    m_tool.setSlotFeedrate(m_slotFeedrate.value());
    m_tool.setSlotRpm(m_slotRpm->text().toInt());
    m_tool.setSlotDepth(m_slotDepth.value());
    m_tool.setFinishAllowance(m_finishAllowance.value());
    m_tool.setSurfacingFeedrate(m_surfaceFeedrate.value());
    m_tool.setSurfacingRpm(m_surfaceRpm->text().toInt());
    m_tool.setSurfacingStepover(m_stepover.value());
}

} // namespace

bool editTool(QWidget* parent, const std::shared_ptr<vlTool>& tool)
{
    // The tool is changed in place, so a caller that may have to go back must copy it first. The
    // pointer must not be null.
    return ToolDialog(parent, *tool).exec() == QDialog::Accepted;
}

std::shared_ptr<vlTool> newTool(QWidget* parent, vlTool::Type type, bool metric)
{
    // A copy, so the program's default tool stays as it is.
    const auto tool = std::make_shared<vlTool>(VelmoraApp::defaultTool());
    tool->setReadOnly(false);
    // Type and unit are set before editTool, since the dialog's constructor reads both.
    tool->setType(type);
    tool->setDisplayMM(metric);
    // Other types keep the default tool's angle.
    if (isPointed(type))
        tool->setAngle(NewToolHalfAngle);
    tool->setName({});
    tool->setNumber(NewToolNumber);
    // The new tool belongs to no library yet; adding it is up to the caller.
    return editTool(parent, tool) ? tool : nullptr;
}
