/*
 * Lays out the nest options and ties each one to a field of the caller's settings, so a change is
 * stored as it is made. OK, Cancel and Escape merely emit signals and leave it to the owner to
 * close the panel; none of them restores earlier values. The spacing is converted to display units
 * when shown and back when edited.
 */
#include "commands/design/nest/NestPanel.h"

#include "document/CADDoc.h"
#include "editing/Nest.h"
#include "forms/FieldValues.h"
#include "forms/QuiBox.h"

#include <array>

namespace {

constexpr int SmallGap = 10;
constexpr int Gap = 20;
// Position of "Keep Original Layers" in the layer combo, so it has to follow any reordering of the
// entries there.
constexpr int KeepLayersIndex = 1;
constexpr int MillimetreDecimals = 1;
constexpr int InchDecimals = 3;
/// By the index in the rotation combo.
constexpr std::array RotationCounts{1, 2, 4, 8};

// The handler keeps a reference to the value, which must therefore outlive the check box; the
// callers here pass fields of m_settings.
QuiCheckBox addOption(QuiGrid& grid, const QString& text, const QString& objectName, bool& value)
{
    return grid.checkBox(text).setName(objectName).setChecked(value).onToggled([&value](bool on) { value = on; });
}

} // namespace

NestPanel::NestPanel(const CADDoc* doc, NestSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    QuiBox frame(this);
    frame.onEscape([this] { emit escaped(); });

    QuiBox column = frame.column();
    column.title(tr("Nest Vectors"));
    column.spacer(SmallGap);
    addVectorOptions(column.grid(1, tr("Vectors")), doc->selectedClosedCount());
    column.spacer(Gap).spacer(Gap);
    addParameters(column.grid(3, tr("Parameters")), doc);
    column.spacer(Gap);

    QuiBox buttons = column.row();
    buttons.stretch();
    buttons.button(tr("OK")).setName("ok").centerInBox().onClicked([this] { emit accepted(); });
    buttons.button(tr("Cancel")).setName("cancel").centerInBox().onClicked([this] { emit rejected(); });
    frame.stretch();
}

void NestPanel::addVectorOptions(QuiGrid grid, int vectorCount)
{
    grid.label(tr("%1 vectors selected").arg(vectorCount)).setName("count");
    addOption(grid, tr("Allow Nesting in Holes"), "allowHoles", m_settings.allowHoles);
    addOption(grid, tr("Treat Inner Vectors as Holes"), "innerAsHoles", m_settings.innerAsHoles);
    QuiCheckBox copies = addOption(grid, tr("Create Copies of Vectors"), "createCopies", m_settings.createCopies);
    QuiCombo layers = grid.combo({tr("Use Current Layer"), tr("Keep Original Layers")});
    layers.setName("layers")
        .setCurrentIndex(m_settings.keepOriginalLayers ? KeepLayersIndex : 0)
        .onIndexChanged([this](int& index) { m_settings.keepOriginalLayers = index == KeepLayersIndex; });
    QuiCheckBox group = addOption(grid, tr("Group Resulting Vectors"), "groupResult", m_settings.groupResult);

    // The layer and group choices can be changed only while copies are to be created.
    auto enableCopyOptions = [layers, group](bool enabled) mutable {
        layers.setEnabled(enabled);
        group.setEnabled(enabled);
    };
    // Called once by hand, since the toggle handler does not cover the state in which the panel
    // opens.
    enableCopyOptions(m_settings.createCopies);
    // addOption() has already attached the handler that stores the value; this one updates the two
    // dependent controls.
    copies.onToggled(enableCopyOptions);
}

void NestPanel::addParameters(QuiGrid grid, const CADDoc* doc)
{
    const bool metric = doc->displayMM();
    grid.label(tr("Distance Between Paths"));
    // The stored spacing is in millimetres: 6.35 appears as 0.250 in inches with three decimals,
    // and 6.0 as 6.0 in metric.
    grid.doubleEdit()
        .setName("distance")
        .setDecimals(metric ? MillimetreDecimals : InchDecimals)
        .setValue(toDisplayUnits(m_settings.spacing, metric))
        .installExpressionFilter(doc->expressionContext(), metric)
        .onEditingFinished([this, metric](double& value) {
            // Limits the entry before it is converted and stored, so typing -2 gives a spacing of
            // 0.
            value = std::max(0.0, value);
            m_settings.spacing = fromDisplayUnits(value, metric);
        });
    grid.label(unitName(metric));

    grid.label(tr("Allow Rotation"));
    // The entries run parallel to RotationCounts: 90° has index 2, which stands for 4 rotations.
    // Both lists must keep the same order and length, and the stored count must be one of those
    // values.
    grid.combo({tr("None"), tr("180°"), tr("90°"), tr("45°")})
        .setName("rotation")
        .setCurrentIndex(int(std::ranges::find(RotationCounts, m_settings.rotations) - RotationCounts.begin()))
        .onIndexChanged([this](int& index) { m_settings.rotations = RotationCounts.at(index); });
}
