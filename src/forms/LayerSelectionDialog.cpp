#include "forms/LayerSelectionDialog.h"

#include "document/CADDoc.h"
#include "forms/LayerSelectionWidget.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QListWidget>

LayerSelectionDialog::LayerSelectionDialog(QWidget* parent, const CADDoc* doc)
    : QDialog(parent), m_list(named<QListWidget>("list_"))
{
    setObjectName("LayerSelectionDialog");
    setWindowTitle(tr("Select Layer"));
    resize(400, 300);

    for (const Layer& layer : doc->layers()) {
        auto* item = new QListWidgetItem(m_list);
        auto* row = new LayerSelectionWidget(layer);
        item->setData(Qt::UserRole, layer.uuid);
        item->setSizeHint(row->minimumSizeHint());
        m_list->setItemWidget(item, row);
    }
    m_list->setPalette(withPaleHighlight(m_list->palette()));
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &LayerSelectionDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(makeDialogButtons(this, "buttons"));
}

void LayerSelectionDialog::accept()
{
    if (m_list->selectedItems().isEmpty() || !m_list->currentItem())
        return;
    emit selected(m_list->currentItem()->data(Qt::UserRole).toString());
    QDialog::accept();
}
