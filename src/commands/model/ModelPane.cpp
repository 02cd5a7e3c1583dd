/*
 * Builds the Model tab and keeps it in step with the relief, the window and the design view. The
 * command buttons and the list's menu mainly queue commands by name, with a component's id where
 * one is needed; the transform buttons act on the frame directly. A click on a row calls
 * showFrame(), which with removeFrame() keeps the frame and the transform box appearing and going
 * together. Hiding the pane, undo, closing the file or starting a command on a component takes the
 * frame away.
 */
#include "commands/model/ModelPane.h"

#include "app/SimulationView.h"
#include "app/VelmoraWindow.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/frames/TransformRectModel.h"
#include "document/CADDoc.h"
#include "forms/ListViewNoDrag.h"
#include "forms/Widgets.h"
#include "relief/ModelShape.h"
#include "relief/SyncedModelVector.h"
#include "relief/vlArtDoc.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int BoxMargin = 6;

QString iconPath(const char* name)
{
    return QStringLiteral(":/qml/images/cmd-icons/%1.svg").arg(name);
}

// An invalid index, as from a click below the last row, gives an empty string.
QString idOf(const QModelIndex& row)
{
    return row.data(SyncedModelVector<art::ComponentPtr>::IdentifierRole).toString();
}

QGroupBox* makeBox(const QString& objectName, const QString& title, const QList<QWidget*>& widgets)
{
    auto* box = named<QGroupBox>(objectName, title);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return box;
}

QGroupBox* makeButtonBox(const QString& objectName, const QString& title, const QList<QWidget*>& buttons)
{
    QGroupBox* box = makeBox(objectName, title, buttons);
    box->layout()->setAlignment(Qt::AlignLeft);
    return box;
}

} // namespace

// The relief pointer is fetched once and kept bare, so the document has to hold on to the same
// vlArtDoc for as long as the pane lives.
ModelPane::ModelPane(VelmoraWindow* window) : m_window(window), m_relief(window->document()->artDoc().get())
{
    setObjectName("ModelPane");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeCreateBox());
    layout->addWidget(makeListBox(), 1);
    layout->addWidget(m_commandBox = makeCommandBox());
    layout->addWidget(m_transformBox = makeTransformBox());
    // The material box reads from the 3-D view at once, so it is made only when there is one.
    if (window->getSimulationView())
        layout->addWidget(makeMaterialBox());
    layout->addWidget(makeShow3dButton());

    connect(m_relief, &vlArtDoc::componentsChanged, this, &ModelPane::modelChanged);
    connect(window->document(), &CADDoc::undoCompleted, this, &ModelPane::onClickedAway);
    connect(window->document(), &CADDoc::closeCurrentFile, this, &ModelPane::onClickedAway);
    // These two calls need the boxes made above. They set the starting state: the Align button
    // shows only if there are components, and the transform box is hidden, as there is no frame
    // yet.
    modelChanged();
    removeFrame();
}

QPushButton* ModelPane::makeCommandButton(const char* objectName, const char* icon, const QString& toolTip,
                                          const char* command)
{
    QPushButton* button = makeIconButton(objectName, iconPath(icon), toolTip);
    // The lambda keeps the bare pointer, so command has to be a string that outlives the button,
    // such as a literal.
    connect(button, &QPushButton::clicked, this, [this, command] { m_window->enqueueCommand(command); });
    return button;
}

QGroupBox* ModelPane::makeCreateBox()
{
    return makeButtonBox(
        "groupBox", {},
        {makeCommandButton("shapeButton", "model_shape", tr("Add Shape"), "ShapeSelected"),
         makeCommandButton("textureButton", "model_image", tr("Import Image"), "TextureModel"),
         makeCommandButton("planeButton", "model_plane", tr("Angled Plane"), "ModelPlane"),
         makeCommandButton("cylinderButton", "model_cylinder", tr("Cylinder"), "ModelCylinder"),
         makeCommandButton("importButton", "model_stl", tr("Import STL file"), "ImportStl"),
         makeCommandButton("exportButton", "model_save_image", tr("Export Relief"), "SaveModelAsImage")});
}

QGroupBox* ModelPane::makeListBox()
{
    m_list = named<ListViewNoDrag>("listView");
    m_list->setModel(m_relief->componentModel());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDropIndicatorShown(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ModelPane::onListMenu);
    connect(m_list, &QListView::clicked, this, &ModelPane::showFrame);
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& row) { editComponent(idOf(row)); });
    return makeBox("groupBox_2", tr("Components"), {m_list});
}

QGroupBox* ModelPane::makeCommandBox()
{
    return makeButtonBox("commandBox", {},
                         {makeCommandButton("alignButton", "model_align", tr("Align Model to Stock"), "AlignModel")});
}

QGroupBox* ModelPane::makeTransformBox()
{
    const auto modeButton = [this](const char* name, DragRect::Mode mode) {
        QPushButton* button = makeIconButton(name, iconPath(name), {});
        connect(button, &QPushButton::clicked, this, [this, mode] {
            // The frame comes and goes while the button stays, so m_frame can be null at a click.
            if (m_frame)
                m_frame->setMode(mode);
        });
        return button;
    };
    return makeButtonBox("transformBox", tr("Transform"),
                         {modeButton("move", DragRect::Mode::Move), modeButton("scale", DragRect::Mode::Scale),
                          modeButton("rotate", DragRect::Mode::Rotate)});
}

QGroupBox* ModelPane::makeMaterialBox()
{
    SimulationView* view = m_window->getSimulationView();
    auto* materials = named<QComboBox>("materials_");
    materials->addItems(view->getMaterials());
    materials->setCurrentIndex(view->material());
    // Connected after the box is filled, so that filling it doesn't set the material.
    connect(materials, &QComboBox::currentIndexChanged, this, [view](int index) { view->setMaterial(index); });
    // The box sets the view and the view sets the box. The circle ends here, because
    // setCurrentIndex() sends no signal when the index is the same.
    view->onMaterialChanged(materials, [view, materials] { materials->setCurrentIndex(view->material()); });

    QGroupBox* box = makeBox("materialBox_", tr("3D Material"), {materials});
    if (!m_window->isSimulationVisible())
        box->hide();
    connect(m_window, &VelmoraWindow::simulationVisibleChanged, box, &QWidget::setVisible);
    return box;
}

QPushButton* ModelPane::makeShow3dButton()
{
    auto* button = named<QPushButton>("show3dButton");
    captionShow3dButton(button, m_window);
    connect(button, &QPushButton::clicked, this, [this] { showModel(m_window, !m_window->isSimulationVisible()); });
    return button;
}

void ModelPane::showEvent(QShowEvent*)
{
    for (QPushButton* button : findChildren<QPushButton*>())
        clearStaleButtonState(button);
    // Brings the frame back to the current row, which the list keeps while the pane is hidden.
    showFrame();
}

void ModelPane::hideEvent(QHideEvent*)
{
    removeFrame();
}

void ModelPane::modelChanged()
{
    m_commandBox->setVisible(m_relief->componentCount() > 0);
}

void ModelPane::onListMenu(const QPoint& position)
{
    const QString id = idOf(m_list->indexAt(position));
    const art::ComponentPtr component = m_relief->componentById(id);
    if (!component)
        return;

    const bool enabled = component->enabled();
    QMenu menu;
    // The lambdas borrow id and enabled, which works because exec() returns only when the menu has
    // closed.
    menu.addAction(tr("Edit Component"), this, [&] { editComponent(id); });
    menu.addAction(tr("Delete"), this, [&] { runOnComponent("DeleteModelComponent", id); });
    menu.addAction(enabled ? tr("Disable") : tr("Enable"), this, [&] { setComponentEnabled(id, !enabled); });
    menu.addAction(tr("Create Outline Vectors"), this, [&] { runOnComponent("ModelOutline", id); });
    menu.exec(m_list->viewport()->mapToGlobal(position));
}

void ModelPane::editComponent(const QString& id)
{
    // A component that isn't a ModelShape offers no edit command, and a double click on it does
    // nothing.
    if (const auto shape = std::dynamic_pointer_cast<ModelShape>(m_relief->componentById(id)))
        runOnComponent(shape->editCommand(), id);
}

void ModelPane::runOnComponent(const std::string& command, const QString& id)
{
    removeFrame();
    m_window->enqueueCommand(command, id);
}

void ModelPane::setComponentEnabled(const QString& id, bool enabled)
{
    const art::ComponentPtr component = m_relief->componentById(id);
    if (!component)
        return;
    component->setEnabled(enabled);
    m_relief->replaceComponent(component);
    if (!enabled)
        removeFrame();
}

void ModelPane::showFrame()
{
    removeFrame();
    if (!isVisible() || !m_list->currentIndex().isValid())
        return;
    m_frame = new TransformRectModel(m_window->designView(), idOf(m_list->currentIndex()));
    // The pane owns the frame as its parent, and m_frame, a QPointer, turns null should the frame
    // be destroyed.
    m_frame->setParent(this);
    connect(m_frame, &TransformRect2::clickedAway, this, &ModelPane::onClickedAway);
    m_transformBox->show();
}

void ModelPane::removeFrame()
{
    // m_frame is cleared before retire() runs, so a nested call finds null and doesn't retire the
    // frame twice.
    if (TransformRectModel* frame = std::exchange(m_frame, nullptr))
        frame->retire();
    m_transformBox->hide();
}

void ModelPane::onClickedAway()
{
    removeFrame();
    // This drops the current index as well as the selection; otherwise showing the pane again
    // would put the frame back.
    m_list->selectionModel()->clear();
}
