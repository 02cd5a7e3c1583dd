/*
 * Builds the form that places a mesh in the relief and moves its values between widgets and
 * callers. The constructor makes the fields, fills them from the shape's placement, then adds the
 * shared component fields and the buttons, and watches the selection last. The scale buttons
 * calculate nothing here: their clicks go out as signals.
 */
#include "commands/model/panes/ModelImport3dPane.h"

#include "forms/FieldGrid.h"
#include "forms/HelpDialog.h"
#include "forms/Widgets.h"
#include "relief/StlPlacement.h"
#include "relief/StlShape.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr DimensionRange MeshBaseHeightRange{-1000, 1000, -30, 30};

} // namespace

ModelImport3dPane::ModelImport3dPane(VelmoraWindow* window, const StlShape& shape)
    : ComponentPane(tr("3D Import"), window), m_grid(addFields(tr("Import Parameters"), "shapeParametersBox"))
{
    m_orientation = m_grid->addCombo(tr("3D Orientation"), "orientation",
                                     {tr("Top"), tr("Bottom"), tr("Left"), tr("Right"), tr("Front"), tr("Back")});
    // Unlike the number fields, this choice does not go through watch(): a changed index runs
    // doApply directly.
    connect(m_orientation, &QComboBox::currentIndexChanged, this, &ComponentPane::doApply);

    m_angle = ValueField::number(watch(m_grid->addNumber(tr("Angle"), "angle", doc())), tr("Angle"), -360, 360, 1);
    m_xyScale = ValueField::number(watch(m_grid->addNumber(tr("XY Scale"), "xyScale", doc())), tr("xyScale"),
                                   SmallestXyScale, LargestXyScale, 3);
    connect(addScaleButton(tr("Scale to Selection"), "scaleButton"), &QPushButton::clicked, this,
            &ModelImport3dPane::fitToSelection);
    // The range reaches equally far below zero, so a negative factor can be entered too.
    m_zScale = ValueField::number(watch(m_grid->addNumber(tr("Z Scale"), "zScale", doc())), tr("Z Scale"),
                                  -LargestZScale, LargestZScale, 3);
    connect(addScaleButton(tr("Scale to Height"), "scaleHeight"), &QPushButton::clicked, this,
            &ModelImport3dPane::setHeight);
    addHelpLink();

    // The setters need the fields created above; a value set earlier would be lost when the member
    // is assigned.
    setAngle(shape.placement().angle);
    setXyScale(shape.placement().xyScale);
    setZScale(shape.placement().zScale);

    addComponentFields(shape, MeshBaseHeightRange);
    addButtons(Preview::AsApplied);
    watchSelection();
}

QPushButton* ModelImport3dPane::addScaleButton(const QString& text, const QString& objectName)
{
    auto* button = named<QPushButton>(objectName, text);
    m_grid->addRow({}, button);
    return button;
}

void ModelImport3dPane::addHelpLink()
{
    auto* link = named<QLabel>("moreInfoStl_", tr("More Information..."));
    makeLinkLabel(link, [this] { HelpDialog(window(), ":/docs/model-import-stl/index.md").exec(); });
    m_grid->addRow({}, link);
}

void ModelImport3dPane::hideOrientation()
{
    m_grid->setRowVisible(m_orientation, false);
}

MeshOrientation ModelImport3dPane::orientation() const
{
    // The cast relies on the combo listing its items in the order of the enumeration, with Top at
    // index 0 and Back at index 5.
    return static_cast<MeshOrientation>(m_orientation->currentIndex());
}

void ModelImport3dPane::setOrientation(MeshOrientation orientation)
{
    // A changed index would otherwise run doApply, so setting the orientation from code would
    // apply the pane.
    const QSignalBlocker blocker(m_orientation);
    m_orientation->setCurrentIndex(static_cast<int>(orientation));
}

bool ModelImport3dPane::readOwnFields()
{
    // Reading stops at the first field that fails, and the later ones are then left unread.
    return m_angle.read() && m_xyScale.read() && m_zScale.read();
}
