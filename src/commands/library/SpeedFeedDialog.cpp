/*
 * Builds the tool window and handles its filters, selection and closing. The constructor creates
 * the filter row, the library tree and the information box, then fills the tree and restores the
 * last filter. From there signals drive it: a filter change runs applyFilters on the tree, and a
 * change of the current row runs itemActivated, which updates the buttons and the tool's details.
 * The tree's current row is the only record of the selection, and currentTool reads it when the
 * caller asks for the result.
 */
#include "commands/library/SpeedFeedDialog.h"

#include "app/VelmoraApp.h"
#include "commands/library/ToolInformation.h"
#include "commands/library/ToolTreeItems.h"
#include "forms/Widgets.h"
#include "foundation/Log.h"
#include "libraries/ToolDatabase.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>

#include <algorithm>

namespace {

constexpr int InformationWidth = 400;

/// Its first entry turns the filter off.
QComboBox* addFilter(QBoxLayout* row, const QString& caption, const QString& objectName, const QStringList& names)
{
    auto* combo = named<QComboBox>(objectName);
    combo->addItem(SpeedFeedDialog::tr("All"));
    combo->addItems(names);
    row->addWidget(new QLabel(caption), 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(combo);
    return combo;
}

// Goes by position rather than text, so the translated "All" is never taken for a name. The first
// entry, or no entry at all, gives an empty string.
QString filterText(const QComboBox* combo)
{
    return combo->currentIndex() > 0 ? combo->currentText() : QString();
}

} // namespace

SpeedFeedDialog::SpeedFeedDialog(QWidget* parent, ToolDialogUse use) : QDialog(parent), m_use(use)
{
    setObjectName("SpeedFeedDialog");
    setWindowTitle(tr("Select Tool"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeFilterRow());
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    columns->addLayout(makeLibraryColumn(), 1);
    columns->addWidget(makeInformationBox());
    QDialogButtonBox* buttons = makeDialogButtons(this);
    // Replaces the standard set of buttons with OK alone. There is nothing for a Cancel button to
    // take back, since edits are saved as they are made; closing the window another way still
    // counts as rejection.
    buttons->setStandardButtons(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    // Nothing here can be undone, and the key must not reach the design behind the dialog.
    connect(new QShortcut(QKeySequence(tr("Ctrl+Z", "File|Open")), this), &QShortcut::activated, this,
            [] { kr::LogInfo("VelmoraWindow::selectToolDialog --> QShortcut::activated() "); });

    // The rows must exist before the filters are restored, because applyFilters works on the rows
    // in the tree.
    listLibraries();
    restoreFilters();
    // No row has been chosen yet, so this puts the buttons and the information box in their empty
    // state.
    itemActivated(nullptr);
    prepareDialog(this);
    resize(917, 628);
}

QLayout* SpeedFeedDialog::makeFilterRow()
{
    const ToolDatabase& database = VelmoraApp::instance()->toolDatabase();
    auto* row = new QHBoxLayout;
    m_machineFilter = addFilter(row, tr("Machine"), "machineComboBox", database.machines);
    m_materialFilter = addFilter(row, tr("Material"), "materialComboBox", database.materials);
    row->addStretch();
    // Connected after the combos are filled. The first entry added to a combo changes its text,
    // and applyFilters would then run before makeLibraryColumn has created the tree.
    for (QComboBox* filter : {m_materialFilter, m_machineFilter})
        connect(filter, &QComboBox::currentTextChanged, this, &SpeedFeedDialog::applyFilters);
    return row;
}

QLayout* SpeedFeedDialog::makeLibraryColumn()
{
    m_tree = named<QTreeWidget>("treeWidget");
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &SpeedFeedDialog::showToolMenu);
    // The slot uses buttons that makeInformationBox creates later. That works because the tree
    // stays empty, and so has no current row, until listLibraries runs.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &SpeedFeedDialog::itemActivated);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &SpeedFeedDialog::itemDoubleClicked);

    auto* row = new QHBoxLayout;
    addButton(row, tr("New Library"), "newLibraryButton", &SpeedFeedDialog::newLibrary);
    m_duplicateLibraryButton =
        addButton(row, tr("Duplicate Library"), "duplicateLibraryButton", &SpeedFeedDialog::duplicateLibrary);
    m_deleteLibraryButton =
        addButton(row, tr("Delete Library"), "deleteLibraryButton", &SpeedFeedDialog::deleteLibrary);
    row->addStretch();

    auto* column = new QVBoxLayout;
    column->addWidget(m_tree);
    column->addLayout(row);
    return column;
}

QWidget* SpeedFeedDialog::makeInformationBox()
{
    m_information = named<QTextBrowser>("textBrowser");
    // Links in the details open in the system's browser instead of replacing the text shown here.
    m_information->setOpenExternalLinks(true);

    auto* row = new QHBoxLayout;
    m_editToolButton = addButton(row, tr("Edit Tool"), "editToolButton", &SpeedFeedDialog::editCurrentTool);
    // Closes the dialog as the OK button does. itemActivated keeps this button disabled unless a
    // tool is current and the window was opened for choosing.
    m_selectButton = addButton(row, tr("Select"), "selectButton", &SpeedFeedDialog::accept);
    row->addStretch();

    auto* box = named<QGroupBox>("groupBox", tr("Cutter Information"));
    box->setMinimumWidth(InformationWidth);
    auto* column = new QVBoxLayout(box);
    column->addWidget(m_information);
    column->addLayout(row);
    return box;
}

QPushButton* SpeedFeedDialog::addButton(QLayout* row, const QString& text, const QString& objectName,
                                        void (SpeedFeedDialog::*action)())
{
    auto* button = named<QPushButton>(objectName, text);
    // Push buttons in a dialog are auto-default unless told otherwise, and pressing Enter could
    // then trigger an action such as deleting a library.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    row->addWidget(button);
    return button;
}

void SpeedFeedDialog::listLibraries()
{
    for (const auto& library : std::as_const(VelmoraApp::instance()->toolDatabase().libraries())) {
        // A library without a file name gets no row, so it cannot be selected, edited or deleted
        // here.
        if (!library->fileName.isEmpty())
            addLibraryItem(m_tree, library);
    }
}

void SpeedFeedDialog::restoreFilters()
{
    QString machine;
    QString material;
    VelmoraApp::instance()->lastFilter(machine, material);
    // findText returns -1 for a name that is no longer listed, and max turns that into 0, the
    // "All" entry. If "All" was already current, no signal follows and the rows stay as they were
    // listed.
    m_materialFilter->setCurrentIndex(std::max(0, m_materialFilter->findText(material)));
    m_machineFilter->setCurrentIndex(std::max(0, m_machineFilter->findText(machine)));
}

void SpeedFeedDialog::applyFilters()
{
    filterLibraries(m_tree, filterText(m_machineFilter), filterText(m_materialFilter));
}

ToolTreeItem* SpeedFeedDialog::currentToolItem() const
{
    // The cast gives null both when there is no current row and when the row is of another kind,
    // so callers need only one test.
    return dynamic_cast<ToolTreeItem*>(m_tree->currentItem());
}

LibraryTreeItem* SpeedFeedDialog::currentLibraryItem() const
{
    return dynamic_cast<LibraryTreeItem*>(m_tree->currentItem());
}

std::shared_ptr<vlTool> SpeedFeedDialog::currentTool() const
{
    const ToolTreeItem* item = currentToolItem();
    // Shares ownership with the row, so the tool outlives the dialog and its tree once it has been
    // returned.
    return item ? item->tool : nullptr;
}

// Accepts null, which stands for no current row and disables all four buttons. A read-only tool
// can be selected but not edited, and a read-only library can be duplicated but not deleted, since
// duplicating leaves the original as it is.
void SpeedFeedDialog::itemActivated(QTreeWidgetItem* current)
{
    const auto* toolItem = dynamic_cast<ToolTreeItem*>(current);
    const auto* libraryItem = dynamic_cast<LibraryTreeItem*>(current);
    m_editToolButton->setEnabled(toolItem && !toolItem->tool->isReadOnly());
    m_selectButton->setEnabled(toolItem && m_use == ToolDialogUse::Choose);
    m_deleteLibraryButton->setEnabled(libraryItem && !libraryItem->library->readOnly);
    m_duplicateLibraryButton->setEnabled(libraryItem != nullptr);

    if (toolItem) {
        kr::LogInfo("VelmoraWindow::itemActivated() ");
        m_information->setHtml(toolInformationHtml(*toolItem->tool));
    } else {
        m_information->clear();
    }
}

void SpeedFeedDialog::itemDoubleClicked(QTreeWidgetItem* item)
{
    // Double clicks on library rows are left to the tree, and when the window is opened for
    // managing, a double click on a tool does not close it either.
    if (m_use != ToolDialogUse::Choose || !dynamic_cast<ToolTreeItem*>(item))
        return;
    kr::LogInfo("VelmoraWindow::itemDoubleClicked() ");
    // The result is read from the current row after closing, so the row that was clicked must be
    // the current one before accept.
    m_tree->setCurrentItem(item);
    accept();
}
