/*
 * Imports an STL mesh as a relief component, or edits one that is already in the document. A new
 * run reads the facets, renders them to a relief, fits that to the selection or the stock, and
 * applies at once. An edit has no facets, so its orientation cannot change. The drag frame, the
 * pane's fields and the scaling actions all write the same placement and end in rebuild(), which
 * moves the frame along. The two commands share this flow and differ in their name and in one
 * error message.
 */
#include "commands/model/components/MeshCommand.h"

#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/frames/DragRect.h"
#include "commands/model/panes/ModelImport3dPane.h"
#include "forms/MessageBoxes.h"
#include "relief/StlImport.h"
#include "relief/StlPlacement.h"

#include <QFileDialog>

namespace {

// Limits the height that the user may enter, and decides in scaleToHeight() whether a model is too
// flat.
constexpr double GreatestHeight = 1000.0;

class CmdModelImportSTL : public MeshCommand {
public:
    CmdModelImportSTL() : MeshCommand(tr(StlWithoutMeshMessage)) {}
    std::vector<std::string> commandNames() const override { return {"ImportStl"}; }
};

class CmdModelShapeMesh : public MeshCommand {
public:
    CmdModelShapeMesh() : MeshCommand(tr("File could not be loaded or was invalid.")) {}
    std::vector<std::string> commandNames() const override { return {"ShapeMesh"}; }
};

const RegisterCommand<CmdModelImportSTL> importRegistration;
const RegisterCommand<CmdModelShapeMesh> shapeRegistration;

} // namespace

MeshCommand::MeshCommand(const QString& noFacetsMessage)
    : ComponentCommand({.steps = SolidSteps, .recordEdit = RecordEdit::IfApplied}), m_noFacetsMessage(noFacetsMessage)
{
}

// Destroying the frame's unique_ptr needs the complete DragRect, which is known here.
MeshCommand::~MeshCommand() = default;

StlShape& MeshCommand::shape() const
{
    return working<StlShape>();
}

Result MeshCommand::createComponent(art::ComponentPtr& component)
{
    if (const Result opened = openStlFile(); !opened.isDone())
        return opened;
    const auto mesh = std::make_shared<StlShape>();
    component = mesh;
    return renderImage(*mesh, MeshOrientation::Top);
}

Result MeshCommand::openStlFile()
{
    VelmoraApp* app = VelmoraApp::instance();
    const QString path =
        QFileDialog::getOpenFileName(window(), tr("Open File"), app->lastImageFolder(), tr("STL files (*.stl)"));
    if (path.isEmpty())
        return Result::error(m_noFacetsMessage);

    StlFile file;
    runInBackground([&] { file = readStlForImport(path, m_noFacetsMessage); }, tr("Reading STL File"));
    // The folder is remembered even if the file then turns out to be unusable, as long as it could
    // be read.
    if (file.wasRead)
        app->setLastImageFolder(path);
    if (!file.error.isEmpty())
        return Result::error(file.error);
    m_faces = std::move(file.faces);
    return Result::done();
}

Result MeshCommand::renderImage(StlShape& target, MeshOrientation orientation)
{
    QString error;
    const auto render = [&](const auto& progress) { error = renderStlSource(target, m_faces, orientation, *progress); };
    if (runWithProgress(render, tr("Rendering 3D Model")))
        return Result::cancelled();
    if (!error.isEmpty())
        return Result::error(error);
    // Reached only after a successful render, so after a cancel or an error the member still names
    // the last orientation that worked.
    m_orientation = orientation;
    return Result::done();
}

QString MeshCommand::refusalOf(const art::Component& component) const
{
    return dynamic_cast<const StlShape*>(&component) ? QString() : tr("Component is not an STL");
}

void MeshCommand::editInPane()
{
    // Kept for the whole run, so later fits use the selection as it was when the pane opened.
    m_target = selectionRectOr(doc(), stockRect(doc()));
    if (!isEditing())
        shape().setPlacement(fittedPlacement(shape(), m_target));
    else if (const mat3 moved = takeHandPlacement(); moved != mat3())
        shape().setPlacement(placementFromDrag(shape(), moved.toQTransform()));
    // Measuring the hand placement can run in the background, and the manager may end the command
    // meanwhile. No frame or pane is made then.
    if (wasEndedByManager())
        return;

    m_frame = std::make_unique<DragRect>(view());
    m_frame->setMode(DragRect::Mode::Scale);
    m_pane = new ModelImport3dPane(window(), shape());
    if (isEditing()) {
        m_pane->hideOrientation();
        placeFrame();
    }

    const auto handler = [this](void (MeshCommand::*work)()) {
        return [this, work] { guarded([&] { (this->*work)(); }); };
    };
    // The pane is the context object here, so the connection ends with it and followFrame() does
    // not run without a pane.
    connect(m_frame.get(), &DragRect::endDrag, m_pane, handler(&MeshCommand::followFrame));
    connect(m_pane, &ModelImport3dPane::fitToSelection, this, handler(&MeshCommand::scaleToSelection));
    connect(m_pane, &ModelImport3dPane::setHeight, this, handler(&MeshCommand::scaleToHeight));
    connect(m_pane, &ComponentPane::show3d, this, [this](bool show) { showModel(window(), show); });
    // A new mesh is not in the document yet, so it is applied without waiting for the user.
    runPane(m_pane, isEditing() ? FirstApply::ByUser : FirstApply::AtOnce, [this] { readPane(); });
}

void MeshCommand::afterRun()
{
    m_frame.reset();
    // Assigning an empty vector gives the facets' memory back, whereas clear() would keep the
    // capacity.
    m_faces = std::vector<CFace>();
    ComponentCommand::afterRun();
}

void MeshCommand::readPane()
{
    // Starting from the current placement keeps whatever the three fields below do not cover.
    StlShape::Placement placement = shape().placement();
    placement.angle = m_pane->angle();
    placement.xyScale = m_pane->xyScale();
    placement.zScale = m_pane->zScale();
    shape().setPlacement(placement);
    // This comes after the scales are stored, because a new orientation replaces both of them.
    if (!isEditing() && m_pane->orientation() != m_orientation)
        changeOrientation(m_pane->orientation());
}

void MeshCommand::changeOrientation(MeshOrientation orientation)
{
    const Result rendered = renderImage(shape(), orientation);
    // The render shows its progress and may let events through, so the pane can be gone by now.
    if (!m_pane)
        return;
    // After a failed render this sets the pane back to the earlier orientation.
    m_pane->setOrientation(m_orientation);
    if (!rendered.isDone()) {
        if (!rendered.message.empty())
            showError(window(), QString::fromStdString(rendered.message));
        return;
    }

    StlShape::Placement placement = shape().placement();
    // Another side of the model has other extents, so both scales are fitted again, to one common
    // value. The angle stays.
    placement.xyScale = placement.zScale = fitScale(shape(), m_target);
    shape().setPlacement(placement);
    m_pane->setXyScale(placement.xyScale);
    m_pane->setZScale(placement.zScale);
}

void MeshCommand::scaleToSelection()
{
    const StlShape::Placement placement = fittedPlacement(shape(), m_target);
    shape().setPlacement(placement);
    // A fit can change the angle as well as the scales. The pane must show all three, or its next
    // apply would write the old values back.
    m_pane->setAngle(placement.angle);
    m_pane->setXyScale(placement.xyScale);
    m_pane->setZScale(placement.zScale);
    rebuild();
}

void MeshCommand::scaleToHeight()
{
    const double unscaledHeight = shape().sourceRelief()->maxHeight();
    // The model must be able to reach GreatestHeight at the largest scale. This also keeps a
    // height of zero from becoming the divisor below.
    if (unscaledHeight * ModelImport3dPane::LargestZScale < GreatestHeight) {
        showError(window(), tr("The model is flat, so it cannot be scaled to a height."));
        return;
    }
    double height = shape().scaledHeight();
    // The pane is checked after the dialog, because it may have been closed while the dialog was
    // open.
    if (!CadCommandUtils::getDimension(window(), doc(), tr("Input Dimension"),
                                       tr("Please enter the target height for the component"), height, 0.0,
                                       GreatestHeight) ||
        !m_pane)
        return;

    StlShape::Placement placement = shape().placement();
    // A relief that is 2 high unscaled and a target of 25 give a scale of 12.5.
    placement.zScale = height / unscaledHeight;
    shape().setPlacement(placement);
    m_pane->setZScale(placement.zScale);
    rebuild();
}

void MeshCommand::followFrame()
{
    const StlShape::Placement placement = placementFromDrag(shape(), m_frame->handleTransform());
    shape().setPlacement(placement);
    m_pane->setAngle(placement.angle);
    m_pane->setXyScale(placement.xyScale);
    rebuild();
}

void MeshCommand::rebuild()
{
    // The callers have stored the new placement by now, so the frame can follow before the build
    // starts.
    placeFrame();
    ComponentCommand::rebuild();
}

void MeshCommand::placeFrame()
{
    m_frame->setFrame(sourceRect(shape()), placementTransform(shape()));
    // The points are read after the frame has been set, since they belong to its handles in the
    // new place.
    setSnapPoints(m_frame->handleSnapPoints());
}

void MeshCommand::snapEvent(CADMouseEvent& event)
{
    event.snap();
}

bool MeshCommand::handleHover(CADMouseEvent& event)
{
    // There is no frame until editInPane() has made one, and none after the run.
    if (m_frame)
        m_frame->hover(event.snappedPos);
    return false;
}

DragTargetPtr MeshCommand::handleBeginDrag(CADMouseEvent& press)
{
    const DragTargetPtr drag = m_frame ? m_frame->handleBeginDrag(press) : nullptr;
    // The frame's own points are removed so that the dragged handle does not snap to them. The
    // next placeFrame() sets them again.
    if (drag)
        clearSnapPoints();
    return drag;
}
