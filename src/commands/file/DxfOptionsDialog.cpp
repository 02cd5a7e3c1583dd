/*
 * Builds a dialog from a drawing that has already been read, and turns the user's answers into
 * import options. The constructor adds one titled box per subject, leaving out open vectors and
 * warnings when there are none. The widgets hold the answers, so options() and tryJoin() give
 * whatever is set at the time of the call. A unit is kept as its length in millimetres in the data
 * of its list entry, and that number becomes the unit factor.
 */
#include "commands/file/DxfOptionsDialog.h"

#include "forms/Widgets.h"
#include "foundation/Dimension.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DialogWidth = 400;
constexpr int OpenVectorsSpacing = 8;
constexpr int LowestWarningsBox = 80;
constexpr int HighestWarningsBox = 140;
// A scale no larger than this is replaced by 1, which also keeps addUnits() from dividing by zero.
constexpr double NegligibleScale = 1e-6;

struct Unit {
    const char* name;
    double millimetres;

    // Compares the ratio and not the difference, so small and large units get the same relative
    // tolerance. For feet, 304.8001 matches and 305 does not.
    bool is(double scale) const { return std::abs(scale / millimetres - 1.0) < 1e-6; }
};

constexpr Unit UsualUnits[] = {
    {"Inch", kr::MillimetresPerInch}, {"Feet", 304.8}, {"MM", 1.0}, {"CM", 10.0}, {"Meters", 1000.0}};
/// Offered only to a drawing that is in one of them.
constexpr Unit RareUnits[] = {{"Mils", 0.0254}, {"Microns", 0.001}};

// A scale of 0.0254 gives "Mils", while 0.5 matches neither unit and gives "0.5 mm".
QString rareUnitName(double scale)
{
    const auto* unit = std::ranges::find_if(RareUnits, [&](const Unit& each) { return each.is(scale); });
    return unit != std::end(RareUnits) ? QString(unit->name) : QStringLiteral("%1 mm").arg(scale);
}

/// Lists the units with their millimetres as data, and presets the drawing's own.
QComboBox* makeUnitsBox(double scale)
{
    auto* box = named<QComboBox>("units");
    for (const Unit& unit : UsualUnits)
        box->addItem(unit.name, unit.millimetres);

    const auto* own = std::ranges::find_if(UsualUnits, [&](const Unit& each) { return each.is(scale); });
    // This entry has to come directly after the usual units. When nothing matches, own is the end
    // of the array, and its distance of 5 from the start is the index of the added entry. For a
    // drawing in MM the index is 2.
    if (own == std::end(UsualUnits))
        box->addItem(rareUnitName(scale), scale);
    box->setCurrentIndex(static_cast<int>(own - std::begin(UsualUnits)));
    return box;
}

QString boundsText(const Point2d& millimetres, bool displayMM)
{
    // A size of 50.8 mm is shown as 2.000 when the display is in inches.
    const Point2d size = displayMM ? millimetres : millimetres / kr::MillimetresPerInch;
    return DxfOptionsDialog::tr("Approx bounds: %1 x %2 %3")
        .arg(size.x, 0, 'f', 3)
        .arg(size.y, 0, 'f', 3)
        .arg(displayMM ? "mm" : "in");
}

QCheckBox* addTickedBox(QBoxLayout* layout, const QString& objectName, const QString& text)
{
    auto* box = named<QCheckBox>(objectName, text);
    box->setChecked(true);
    layout->addWidget(box);
    return box;
}

} // namespace

DxfOptionsDialog::DxfOptionsDialog(QWidget* parent, const DxfImport& drawing, bool displayMM) : QDialog(parent)
{
    setObjectName("DxfOptionsDialog");
    setWindowTitle(tr("Import DXF Options"));
    setLayout(new QVBoxLayout);

    addGroups(drawing);
    addUnits(drawing, displayMM);
    addLayers(drawing);
    if (drawing.openVectorCount > 0)
        addOpenVectors(drawing.openVectorCount);
    if (!drawing.warnings.isEmpty())
        addWarnings(drawing.warnings);
    layout()->addWidget(makeDialogButtons(this));
    // The height is taken last, when all the boxes are in the layout and count towards the size
    // hint.
    resize(DialogWidth, sizeHint().height());
}

DxfImportOptions DxfOptionsDialog::options() const
{
    // Without groups in the file there is no check box, and preserveGroups is then true.
    return {.preserveGroups = !m_preserveGroups || m_preserveGroups->isChecked(),
            .layerMode = static_cast<DxfImportOptions::LayerMode>(m_layerMode->currentIndex()),
            .unitFactor = unitFactor()};
}

bool DxfOptionsDialog::tryJoin() const
{
    // Without open vectors there is no check box, and the answer is false.
    return m_tryJoin && m_tryJoin->isChecked();
}

double DxfOptionsDialog::unitFactor() const
{
    return m_units->currentData().toDouble();
}

QBoxLayout* DxfOptionsDialog::addBox(const QString& title)
{
    auto* box = new QGroupBox(title);
    layout()->addWidget(box);
    // Passing the group box to the layout installs the layout in it, so what the caller adds to
    // the returned layout appears inside the box.
    return new QVBoxLayout(box);
}

void DxfOptionsDialog::addGroups(const DxfImport& drawing)
{
    QBoxLayout* box = addBox(tr("Groups"));
    if (drawing.fileHasGroups)
        m_preserveGroups = addTickedBox(box, "preserveGroups", tr("Preserve Groups"));
    else
        box->addWidget(named<QLabel>("noGroups", tr("File contains no groups")));
}

void DxfOptionsDialog::addUnits(const DxfImport& drawing, bool displayMM)
{
    const double scale = std::abs(drawing.unitScale) > NegligibleScale ? drawing.unitScale : 1.0;
    // The list is made before the label that names the detected unit, because the label takes its
    // text from the preset entry.
    m_units = makeUnitsBox(scale);

    QBoxLayout* box = addBox(tr("Units"));
    box->addWidget(named<QLabel>("detectedUnits", drawing.unitsDetected
                                                      ? tr("Auto-detected Units: %1").arg(m_units->currentText())
                                                      : tr("The file did not define units")));
    if (drawing.bounds.IsValid()) {
        auto* label = named<QLabel>("bounds");
        // Dividing by the drawing's own scale gives the size in file units, which each choice
        // multiplies by its own factor. A width of 254 at a scale of 25.4 is 10 file units, so
        // choosing CM shows 100 mm. The size is captured by value, so the label does not need the
        // drawing later.
        const auto showSize = [this, label, displayMM, sizeInFileUnits = drawing.bounds.Size() / scale] {
            label->setText(boundsText(sizeInFileUnits * unitFactor(), displayMM));
        };
        // The preset was made before the connection below, so the first text has to be set by
        // hand.
        showSize();
        connect(m_units, &QComboBox::currentIndexChanged, label, showSize);
        box->addWidget(label);
    }
    box->addWidget(new QLabel(tr("File Units:")));
    box->addWidget(m_units);
}

void DxfOptionsDialog::addLayers(const DxfImport& drawing)
{
    m_layerMode = named<QComboBox>("layerMode");
    // options() casts the index of the chosen entry to LayerMode, so these entries have to stay in
    // the order of that enum's values.
    m_layerMode->addItems({tr("Insert layers from file"), tr("Insert file on current layer")});

    QBoxLayout* box = addBox(tr("Layers"));
    box->addWidget(named<QLabel>("layerCount", tr("File defined %1 layers").arg(drawing.layers.size())));
    box->addWidget(m_layerMode);
}

void DxfOptionsDialog::addOpenVectors(int count)
{
    QBoxLayout* box = addBox(tr("Open Vectors"));
    box->setSpacing(OpenVectorsSpacing);
    box->addWidget(named<QLabel>("openCount", tr("File contained %1 open vectors").arg(count)));
    m_tryJoin = addTickedBox(box, "tryJoin", tr("Try to join"));
}

void DxfOptionsDialog::addWarnings(const QString& warnings)
{
    auto* text = named<QPlainTextEdit>("warnings", warnings);
    text->setReadOnly(true);
    // Long warnings stay on one line and are scrolled sideways.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setMinimumHeight(LowestWarningsBox);
    text->setMaximumHeight(HighestWarningsBox);
    addBox(tr("Import Warnings"))->addWidget(text);
}
