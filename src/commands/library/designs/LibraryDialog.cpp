/*
 * Lets the user pick one drawing from a Library. The category list drives a proxy model over
 * LibraryModel, and the list view shows what the proxy lets through. choose() copies the drawing's
 * source and SVG text into the dialog before accepting it, so the caller can read both after the
 * dialog has closed.
 */
#include "commands/library/designs/LibraryDialog.h"

#include "commands/library/designs/LibraryModel.h"
#include "forms/Widgets.h"
#include "libraries/Library.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr QSize DialogSize(689, 525);
constexpr int CategoryListWidth = 125;
constexpr int DrawingsStretch = 4;
constexpr int DrawingSpacing = 20;
constexpr int AllCategoriesRow = 0;

} // namespace

LibraryDialog::LibraryDialog(QWidget* parent)
    : QDialog(parent), m_categoryList(named<QListWidget>("categoryList")), m_listView(named<QListView>("listView")),
      m_proxyModel(new CategoryFilterProxyModel(this))
{
    setObjectName("LibraryDialog");
    setWindowTitle(tr("Design Elements Library"));

    auto* layout = new QVBoxLayout(this);
    // The two lists were made without a parent; adding their layout hands them to the dialog.
    layout->addLayout(makeLists());
    layout->addLayout(makeButtons());
    resize(DialogSize);
}

QLayout* LibraryDialog::makeLists()
{
    m_categoryList->setMinimumWidth(CategoryListWidth);
    m_categoryList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    connect(m_categoryList, &QListWidget::currentRowChanged, this, &LibraryDialog::showCategory);

    m_listView->setViewMode(QListView::IconMode);
    m_listView->setDropIndicatorShown(false);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setSpacing(DrawingSpacing);
    // Icon mode by itself would flow from left to right.
    m_listView->setFlow(QListView::TopToBottom);
    m_listView->setModel(m_proxyModel);
    connect(m_listView, &QListView::doubleClicked, this, &LibraryDialog::choose);

    auto* row = new QHBoxLayout;
    row->addWidget(m_categoryList);
    row->addWidget(m_listView, DrawingsStretch);
    return row;
}

QLayout* LibraryDialog::makeButtons()
{
    auto* cancel = named<QPushButton>("cancelButton", tr("Cancel"));
    auto* select = named<QPushButton>("selectButton", tr("Select"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(select, &QPushButton::clicked, this, [this] { choose(m_listView->currentIndex()); });
    select->hide();

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(select);
    return row;
}

void LibraryDialog::setLibrary(std::shared_ptr<Library> library)
{
    m_categoryList->clear();
    m_categoryList->addItem(tr("All Categories"));
    m_categoryList->addItems(library->categories());
    // The categories are read before this line because the pointer is moved away here. The model
    // must be in place before the row is set, since that calls showCategory.
    m_proxyModel->setSourceModel(new LibraryModel(std::move(library), this));
    m_categoryList->setCurrentRow(AllCategoriesRow);
}

void LibraryDialog::showCategory(int row)
{
    // Row 0, and -1 for no current row, both give an empty category. Other categories are passed
    // on by their shown text, so the list must carry the library's names unchanged.
    m_proxyModel->setCategory(row > AllCategoriesRow ? m_categoryList->item(row)->text() : QString());
    m_listView->scrollTo(m_proxyModel->index(0, 0));
}

void LibraryDialog::choose(const QModelIndex& index)
{
    // An invalid index leaves both texts empty and still accepts, so the caller has to check for
    // an empty text.
    m_selectedSource = index.data(LibraryModel::SourceRole).toString();
    m_selectedSvg = index.data(LibraryModel::SvgTextRole).toString();
    accept();
}
