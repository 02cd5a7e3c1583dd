/*
 * Places the layer list beside its two icon buttons and connects them. Adding goes through the
 * list to the AddLayer command, while deleting acts on the list's selected row. The delete button
 * starts out disabled and is judged again when the list's selection changes.
 */
#include "commands/job/layers/LayerPanel.h"

#include "app/VelmoraWindow.h"
#include "commands/job/layers/LayerList.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QPushButton>

LayerPanel::LayerPanel(VelmoraWindow* window) : QGroupBox(tr("Layers"))
{
    auto* list = named<LayerList>("layerList");
    list->setDocument(window->document(), window);
    // It takes whatever height the tab has left.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    QPushButton* add = makeIconButton("AddLayer", ":/qml/images/cmd-icons/add.svg", tr("Add Layer"));
    QPushButton* remove = makeIconButton("deleteLayer", ":/qml/images/cmd-icons/remove.svg", tr("Delete Layer"));
    remove->setEnabled(false);
    connect(add, &QPushButton::clicked, list, &LayerList::onNewLayer);
    connect(remove, &QPushButton::clicked, list, &LayerList::deleteSelected);
    // With a single row the button stays off, so the last layer cannot be deleted from here. The
    // list adds all its rows before it selects one, so the count is complete by then.
    connect(list, &QListWidget::itemSelectionChanged, remove,
            [list, remove] { remove->setEnabled(list->count() > 1 && !list->selectedItems().isEmpty()); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(list);
    layout->addLayout(buttons);
}
