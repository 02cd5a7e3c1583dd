#include "commands/library/ToolDialog.h"

#include "app/VelmoraApp.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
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
constexpr double NewToolHalfAngle = 45.0;
constexpr int HighestToolNumber = 999'999;
constexpr int HighestRpm = 60'000;

/// Limits of a number as it is typed, whatever its unit.
struct Range {
    double minimum;
    double maximum;
};

constexpr Range DiameterRange{0.001, 100.0};
constexpr Range AngleRange{0.0, 160.0};
constexpr Range RateRange{0.5, 10'000.0};
constexpr Range DepthRange{0.001, 10'000.0};
constexpr Range AllowanceRange{0.0, 4.0};
constexpr Range StepoverRange{0.1, 100.0};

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
    Q_DECLARE_TR_FUNCTIONS(ToolDialog)

public:
    ToolDialog(QWidget* parent, vlTool& tool);

    void accept() override;

private:
    struct CheckedField {
        QLineEdit* edit;
        QString name;
        Range range;
    };

    void addIdentity(FieldGrid* grid);
    void addGeometry(FieldGrid* grid);
    void add2dFeeds(FieldGrid* grid);
    void add3dFeeds(FieldGrid* grid);
    QLayout* makeButtons();
    QLineEdit* addNumber(FieldGrid* grid, const QString& caption, const QString& objectName, const QString& unit,
                         Range range);
    QString lengthUnit() const { return unitName(m_tool.displayMM()); }
    QString rateUnit() const { return m_tool.displayMM() ? tr("mm/min") : tr("in / min"); }

    void showTool();
    bool checkNumbers();
    bool checkIntegers();
    void storeTool();

    vlTool& m_tool;
    std::vector<CheckedField> m_checkedFields;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_vendor = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_diameter = nullptr;
    QLineEdit* m_angle = nullptr;
    QLineEdit* m_plungeRate = nullptr;
    QLineEdit* m_slotFeedrate = nullptr;
    QLineEdit* m_slotRpm = nullptr;
    QLineEdit* m_slotDepth = nullptr;
    QLineEdit* m_finishAllowance = nullptr;
    QLineEdit* m_surfaceFeedrate = nullptr;
    QLineEdit* m_surfaceRpm = nullptr;
    QLineEdit* m_stepover = nullptr;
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
    m_diameter = addNumber(grid, tr("Diameter"), "diameter", lengthUnit(), DiameterRange);
    m_angle = addNumber(grid, tr("Included Angle"), "angle", tr("degrees"), AngleRange);
    m_angle->setEnabled(isPointed(m_tool.type()));
}

void ToolDialog::add2dFeeds(FieldGrid* grid)
{
    m_plungeRate = addNumber(grid, tr("Plungerate"), "plungerate", rateUnit(), RateRange);
    m_slotFeedrate = addNumber(grid, tr("Feedrate"), "slotFeedrate", rateUnit(), RateRange);
    m_slotRpm = addInteger(grid, tr("RPM"), "slotRpm", 0, HighestRpm);
    m_slotDepth = addNumber(grid, tr("Depth"), "slotDepth", lengthUnit(), DepthRange);
}

void ToolDialog::add3dFeeds(FieldGrid* grid)
{
    m_finishAllowance = addNumber(grid, tr("Finish Allowance"), "finishAllowance", lengthUnit(), AllowanceRange);
    m_surfaceFeedrate = addNumber(grid, tr("Feedrate"), "surfaceFeedrate", rateUnit(), RateRange);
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

QLineEdit* ToolDialog::addNumber(FieldGrid* grid, const QString& caption, const QString& objectName,
                                 const QString& unit, Range range)
{
    auto* edit = named<QLineEdit>(objectName);
    grid->addRow(caption, edit, unit);
    m_checkedFields.push_back({edit, caption, range});
    return edit;
}

void ToolDialog::showTool()
{
    const bool metric = m_tool.displayMM();
    m_name->setText(m_tool.name());
    m_model->setText(m_tool.model());
    m_vendor->setText(m_tool.vendor());
    writeInt(m_number, m_tool.number());
    writeDimension(m_diameter, m_tool.diameter(), metric);
    writeDouble(m_angle, 2.0 * m_tool.angle());
    writeDimension(m_plungeRate, m_tool.plungeRate(), metric);
    writeDimension(m_slotFeedrate, m_tool.slotFeedrate(), metric);
    writeInt(m_slotRpm, m_tool.slotRpm());
    writeDimension(m_slotDepth, m_tool.slotDepth(), metric);
    writeDimension(m_finishAllowance, m_tool.finishAllowance(), metric);
    writeDimension(m_surfaceFeedrate, m_tool.surfacingFeedrate(), metric);
    writeInt(m_surfaceRpm, m_tool.surfacingRpm());
    writeDouble(m_stepover, m_tool.surfacingStepover());
}

void ToolDialog::accept()
{
    if (!checkNumbers() || !checkIntegers())
        return;
    storeTool();
    QDialog::accept();
}

bool ToolDialog::checkNumbers()
{
    for (const auto& [edit, name, range] : m_checkedFields) {
        double value = 0.0;
        if (edit->isEnabled() && !checkRange(this, edit, &value, range.minimum, range.maximum, name))
            return false;
    }
    return true;
}

bool ToolDialog::checkIntegers()
{
    for (QLineEdit* edit : {m_number, m_slotRpm, m_surfaceRpm}) {
        if (!edit->hasAcceptableInput()) {
            edit->selectAll();
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void ToolDialog::storeTool()
{
    const bool metric = m_tool.displayMM();
    m_tool.setNumber(m_number->text().toInt());
    m_tool.setName(m_name->text());
    m_tool.setModel(m_model->text());
    m_tool.setVendor(m_vendor->text());
    m_tool.setDiameter(readDimension(m_diameter, metric));
    m_tool.setAngle(readDouble(m_angle) / 2.0);
    m_tool.setPlungeRate(readDimension(m_plungeRate, metric));
    m_tool.setSlotFeedrate(readDimension(m_slotFeedrate, metric));
    m_tool.setSlotRpm(m_slotRpm->text().toInt());
    m_tool.setSlotDepth(readDimension(m_slotDepth, metric));
    m_tool.setFinishAllowance(readDimension(m_finishAllowance, metric));
    m_tool.setSurfacingFeedrate(readDimension(m_surfaceFeedrate, metric));
    m_tool.setSurfacingRpm(m_surfaceRpm->text().toInt());
    m_tool.setSurfacingStepover(readDouble(m_stepover));
}

} // namespace

bool editTool(QWidget* parent, const std::shared_ptr<vlTool>& tool)
{
    return ToolDialog(parent, *tool).exec() == QDialog::Accepted;
}

std::shared_ptr<vlTool> newTool(QWidget* parent, vlTool::Type type, bool metric)
{
    const auto tool = std::make_shared<vlTool>(VelmoraApp::defaultTool());
    tool->setReadOnly(false);
    tool->setType(type);
    tool->setDisplayMM(metric);
    if (isPointed(type))
        tool->setAngle(NewToolHalfAngle);
    tool->setName({});
    tool->setNumber(NewToolNumber);
    return editTool(parent, tool) ? tool : nullptr;
}
