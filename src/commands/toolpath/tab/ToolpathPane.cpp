/*
 * Assembles the toolpath tab and connects its widgets to the window, the document and the machine
 * link. The constructor lays out the pane and makes the lasting connections; onNewDocument then
 * gives the tree its model and connects the signals of that document. Most buttons and tree
 * actions only queue a command by name, whereas G-code is saved and sent directly through
 * saveGcodeAndReport. The calculating state and the link's state together decide which of the
 * simulation, save and send buttons can be used.
 */
#include "commands/toolpath/tab/ToolpathPane.h"

#include "app/LeftPane.h"
#include "app/SimulationView.h"
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/toolpath/tab/SaveGcode.h"
#include "commands/toolpath/tab/SaveGcodeDialog.h"
#include "commands/toolpath/tab/SelectRemoteMachineDialog.h"
#include "commands/toolpath/tab/TilingBox.h"
#include "commands/toolpath/tab/ToolpathKindButtons.h"
#include "commands/toolpath/tab/ToolpathTreeMenu.h"
#include "commands/toolpath/tab/ToolpathTreeView.h"
#include "document/CADDoc.h"
#include "forms/FileDialogs.h"
#include "forms/MessageBoxes.h"
#include "forms/Widgets.h"
#include "output/IPCClient.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathModel.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PaneMargin = 5;
constexpr int SimulationBoxHeight = 120;

// An invalid index, such as that of a point below the last row, gives an empty string.
QString uuidOf(const QModelIndex& index)
{
    return index.data(ToolpathModel::UuidRole).toString();
}

} // namespace

ToolpathPane::ToolpathPane(VelmoraWindow* window, const MachineLinkSettings& linkSettings)
    : m_window(window), m_link(new IPCClient(linkSettings, this)), m_tiling(new TilingBox(window)),
      m_tree(named<ToolpathTreeView>("toolpathView")),
      m_simulationButton(named<QPushButton>("simulationButton", tr("Show Simulation"))),
      m_calculatingLabel(named<QLabel>("calculatingLabel", " ")),
      m_saveButton(named<QPushButton>("saveGcode", tr("Save Toolpaths"))),
      m_sendButton(named<QPushButton>("sendToRunvel", tr("Send to Runvel")))
{
    setObjectName("ToolpathPane");
    layOut();
    connectTree();
    connectLink();
    prepareSimulationView();

    connect(m_simulationButton, &QPushButton::clicked, window, [window] { window->enqueueCommand("Simulate"); });
    connect(m_saveButton, &QPushButton::clicked, this, &ToolpathPane::on_saveGcode_clicked);
    connect(window, &VelmoraWindow::newDocument, this, &ToolpathPane::onNewDocument);
    connect(window, &VelmoraWindow::simulationVisibleChanged, this, &ToolpathPane::updateSimulationButton);
    // The outlines belong to this tab, so they are shown when it is chosen and hidden when another
    // one is.
    connect(window->leftPane(), &LeftPane::tabChanged, this,
            [this](LeftPane::Tab tab) { setTileMarkersVisible(tab == LeftPane::Tab::Toolpaths); });
}

void ToolpathPane::layOut()
{
    auto* simulationBox = named<QGroupBox>("groupBox1", tr("Simulation"));
    simulationBox->setFixedHeight(SimulationBoxHeight);
    (new QVBoxLayout(simulationBox))->addWidget(m_simulationButton, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(PaneMargin, PaneMargin, PaneMargin, PaneMargin);
    layout->addWidget(make2dToolpathButtons(m_window));
    layout->addWidget(make3dToolpathButtons(m_window));
    layout->addWidget(m_tiling);
    layout->addWidget(m_tree, 1);
    layout->addWidget(simulationBox);
    layout->addWidget(m_calculatingLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_saveButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_sendButton, 0, Qt::AlignHCenter);
    // Sends the keyboard focus from the send button to the tree, although the tree stands above
    // it.
    setTabOrder(m_sendButton, m_tree);
}

void ToolpathPane::connectTree()
{
    connect(m_tree, &QTreeView::doubleClicked, this, &ToolpathPane::onTreeDoubleClick);
    connect(m_tree, &QTreeView::entered, this, &ToolpathPane::onTreeMouseEntered);
    // This signal comes when the pointer moves onto an empty part of the tree, mouseExit when it
    // leaves the tree. In both cases no row is under it, so both clear the hovered toolpath.
    connect(m_tree, &QTreeView::viewportEntered, this, &ToolpathPane::onTreeMouseExit);
    connect(m_tree, &ToolpathTreeView::mouseExit, this, &ToolpathPane::onTreeMouseExit);
    connect(m_tree, &QTreeView::customContextMenuRequested, this, &ToolpathPane::onTreeMenu);
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex& index) { setGroupExpanded(index, true); });
    connect(m_tree, &QTreeView::collapsed, this, [this](const QModelIndex& index) { setGroupExpanded(index, false); });
}

void ToolpathPane::connectLink()
{
    // Gives the link a function for asking the user about the machine and file name, so that the
    // link needs no knowledge of the dialog.
    m_link->setMachineChooser(SelectRemoteMachineDialog::getMachine);
    connect(m_link, &IPCClient::changed, this, &ToolpathPane::onIpcChanged);
    connect(m_link, &IPCClient::sendError, this, &ToolpathPane::onIpcSendError);
    connect(m_link, &IPCClient::fileStatus, this, &ToolpathPane::onIpcFileStatus);
    connect(m_sendButton, &QPushButton::clicked, this, &ToolpathPane::on_sendToRunvel_clicked);
    // The pane is not on the screen yet, so the save button does not count as visible and the send
    // button starts hidden. showEvent works it out again.
    onIpcChanged();
}

void ToolpathPane::prepareSimulationView()
{
    // The window may have no simulation view, in which case there is nothing to set up.
    if (SimulationView* view = m_window->getSimulationView()) {
        view->setShowToolpath(true);
        view->setShowSimulation(true);
        view->setShowRapids(true);
    }
}

ToolpathManager* ToolpathPane::toolpaths() const
{
    // Fetched through the window on each call and not stored, so that after a change of document
    // the pane does not hold on to the old manager.
    return m_window->document()->toolpathManager();
}

void ToolpathPane::setTileMarkersVisible(bool visible)
{
    m_tiling->setMarkersVisible(visible);
}

// While another tab covers the pane, the save button is not visible and onIpcChanged hides the
// send button. It therefore has to be called again whenever the pane appears.
void ToolpathPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A machine may have turned up while another tab was showing.
    onIpcChanged();
}

// The document

void ToolpathPane::onNewDocument()
{
    const CADDoc* doc = m_window->document();
    m_tree->setModel(toolpaths()->model());
    // Rows that arrive later would otherwise sit unseen inside a collapsed group.
    connect(toolpaths()->model(), &ToolpathModel::rowsInserted, m_tree, &QTreeView::expandAll);
    // The document connected first, and has made the move by now.
    connect(toolpaths()->model(), &ToolpathModel::moveRequested, this, [this](const QString& uuid) {
        // The move changes the toolpath's place in the model, so its index is looked up afresh by
        // uuid to keep it the current row.
        m_tree->setCurrentIndex(toolpaths()->model()->indexOf(toolpaths()->toolpathByUuid(uuid)));
    });
    connect(toolpaths(), &ToolpathManager::toolpathsCalculatingChanged, this,
            &ToolpathPane::onToolpathsCalculatingChanged);
    connect(doc, &CADDoc::fileLoaded, this, &ToolpathPane::onDocumentLoaded);
    connect(doc, &CADDoc::closeCurrentFile, this, &ToolpathPane::onDocumentLoaded);
    onDocumentLoaded();
}

void ToolpathPane::onToolpathsCalculatingChanged()
{
    const bool calculating = toolpaths()->toolpathsCalculating();
    // This has to come before the call to onIpcChanged, which reads the save button's enabled
    // state to decide about the send button.
    m_saveButton->setEnabled(!calculating);
    // The single blank keeps the label one line high, so the buttons below do not jump when the
    // text comes and goes.
    m_calculatingLabel->setText(calculating ? tr("Calculating Toolpaths...") : " ");
    updateSimulationButton();
    onIpcChanged();
}

void ToolpathPane::updateSimulationButton()
{
    m_simulationButton->setEnabled(!toolpaths()->toolpathsCalculating());
}

// The tree

void ToolpathPane::onTreeDoubleClick(const QModelIndex& index)
{
    // A row whose uuid is not that of a toolpath, such as a group, queues nothing.
    if (const QString uuid = uuidOf(index); toolpaths()->toolpathByUuid(uuid))
        m_window->enqueueCommand("EditToolpath", uuid);
}

void ToolpathPane::onTreeMouseEntered(const QModelIndex& index)
{
    // Over a group the lookup finds no toolpath, which clears the highlight just as leaving the
    // tree does.
    toolpaths()->setHoveredToolpath(toolpaths()->toolpathByUuid(uuidOf(index)));
}

void ToolpathPane::onTreeMouseExit()
{
    toolpaths()->setHoveredToolpath(nullptr);
}

void ToolpathPane::onTreeMenu(const QPoint& position)
{
    // The position is relative to the viewport, not to the tree widget, so the viewport has to do
    // the mapping. A click on empty space passes an empty uuid.
    runToolpathTreeMenu(*m_window, uuidOf(m_tree->indexAt(position)), m_tree->viewport()->mapToGlobal(position));
}

void ToolpathPane::setGroupExpanded(const QModelIndex& index, bool expanded)
{
    // Stores the state in the group itself, so it does not depend on the view. A uuid that belongs
    // to no group is ignored.
    if (const ToolpathGroupPtr group = toolpaths()->groupByUuid(uuidOf(index)))
        group->setExpanded(expanded);
}

// Saving

void ToolpathPane::on_saveGcode_clicked()
{
    SaveGcodeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The first two choices queue commands that run later; only G-code is dealt with before this
    // handler returns.
    switch (dialog.location) {
    case SaveGcodeDialog::Location::ThisFile:
        m_window->enqueueCommand("SaveVld");
        break;
    case SaveGcodeDialog::Location::NewFile:
        m_window->enqueueCommand("SaveAsVldGcode");
        break;
    case SaveGcodeDialog::Location::Gcode:
        saveAsGcode();
        break;
    }
}

void ToolpathPane::saveAsGcode()
{
    const QString path = askSaveFileName(this, tr("Save GCode"), proposedGcodePath(),
                                         tr("GCode files (*.nc *txt *tap)"), {"nc", "txt", "tap"});
    if (path.isEmpty())
        return;
    saveGcodeAndReport(*m_window, path);
    // What is stored is the whole path with its file name, not just the folder. It is stored even
    // if the save failed, so the next attempt proposes the same place.
    VelmoraApp::instance()->setLastOutputFolder(path);
}

QString ToolpathPane::proposedGcodePath()
{
    QString path = VelmoraApp::instance()->lastOutputFolder();
    // The flag is cleared as it is read, so only the first save drops the old file name.
    // "C:/jobs/sign.nc" loses 7 characters and becomes "C:/jobs/"; dropping the name from that
    // again removes nothing. Without the slash, "jobs" would count as the file name. Later saves
    // propose the full path used before.
    if (std::exchange(m_isFirstGcodeSave, false)) {
        // The slash stays, or the next design would start one folder further up.
        path.chop(QFileInfo(path).fileName().size());
        VelmoraApp::instance()->setLastOutputFolder(path);
    }
    return path;
}

// Sending

void ToolpathPane::on_sendToRunvel_clicked()
{
    // The link may have changed since the button was last updated, so it is asked again.
    if (!m_link->canSend())
        return;
    const QString folder = m_link->tempFolder();
    if (folder.isEmpty()) {
        showError(this, tr("No temporary folder could be made for the G-code."));
        return;
    }

    const QString path = QDir::toNativeSeparators(folder + "/fromRunvel.nc");
    // The file on disk has a fixed name, so the document's own name goes along separately. If the
    // save fails, saveGcodeAndReport has already told the user, and nothing is sent.
    if (saveGcodeAndReport(*m_window, path))
        m_link->sendLoadFile(path, m_window->document()->fileName());
}

void ToolpathPane::onIpcChanged()
{
    // All three have to hold: the link can send, the pane with its save button is showing, and no
    // calculation has disabled that button. Sending needs the same finished toolpaths as saving
    // does.
    m_sendButton->setVisible(m_link->canSend() && m_saveButton->isVisible() && m_saveButton->isEnabled());
}

void ToolpathPane::onIpcSendError(const QString& message)
{
    showError(this, message);
}

void ToolpathPane::onIpcFileStatus(const QString& shortFilename, bool success)
{
    // Only success is announced here; error texts reach the user through onIpcSendError.
    if (success)
        showInfo(this, tr("File '%1' was sent").arg(shortFilename));
}
