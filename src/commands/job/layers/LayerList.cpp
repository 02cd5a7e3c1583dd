/*
 * Mirrors the document's layers as rows and turns what the user asks for into changes of the
 * document. A row widget signals, a slot here pushes an undo action, and the document's change
 * signals lead back to onDocChanged(), which makes the rows anew if they differ. A drag runs the
 * other way: the rows move first and the document is then brought into line. setDocument() has to
 * come first, as rows and actions depend on its document.
 */
#include "commands/job/layers/LayerList.h"

#include "app/VelmoraWindow.h"
#include "commands/job/layers/ColorPickerDialog.h"
#include "commands/job/layers/LayerWidget.h"
#include "document/CADDoc.h"
#include "document/LayerActions.h"
#include "forms/LayerSelectionWidget.h"

#include <QDebug>
#include <QInputDialog>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

/// Row widgets paint themselves in the list, but would be missing from the picture that follows a drag.
class LayerDragDelegate : public QStyledItemDelegate {
public:
    explicit LayerDragDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (painter->device() == m_view->viewport())
            return;
        if (QWidget* row = m_view->indexWidget(index))
            painter->drawPixmap(option.rect.topLeft(), row->grab());
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

LayerList::LayerList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new LayerDragDelegate(this));
    setDragDropMode(InternalMove);
    setDropIndicatorShown(true);
    setSelectionMode(SingleSelection);
    setPalette(withPaleHighlight(palette()));
    connect(model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                onRowsMoved(first, last, destination);
            });
}

void LayerList::setDocument(CADDoc* doc, VelmoraWindow* window)
{
    m_doc = doc;
    m_window = window;
    connect(doc, &CADDoc::fileChanged, this, &LayerList::onDocChanged);
    connect(doc, &CADDoc::layersChanged, this, &LayerList::onDocChanged);
    rebuild();
}

void LayerList::onDocChanged()
{
    // The row widgets keep their layer but not whether it was the active one, so the active id is
    // compared on its own.
    if (m_doc && (m_doc->activeLayerId() != m_shownActiveId || m_doc->layers() != shownLayers()))
        rebuild();
}

// clear() deletes the items with their widgets, so the current row and the scroll position are
// carried over as plain numbers. It is the row number that is kept, not the layer: if another
// layer now stands there, that one becomes current, and if the row no longer exists, none does.
void LayerList::rebuild()
{
    const int current = currentRow();
    const int scrolled = verticalScrollBar()->value();
    clear();
    m_shownActiveId = m_doc->activeLayerId();
    for (const Layer& layer : m_doc->layers())
        addRow(layer);
    setCurrentRow(current);
    verticalScrollBar()->setValue(scrolled);
}

void LayerList::addRow(const Layer& layer)
{
    // Giving the list as parent appends the item, so the rows come out in the document's order.
    auto* row = new QListWidgetItem(this);
    auto* widget = new LayerWidget(this, layer, layer.uuid == m_shownActiveId, m_doc);
    // The id travels with the item when it is dragged, and selectedLayer() uses it to find the
    // layer in the document.
    row->setData(Qt::UserRole, layer.uuid);
    // A list takes no size from an item's widget, so without this hint the row would not be given
    // the height its widget needs.
    row->setSizeHint(widget->minimumSizeHint());
    setItemWidget(row, widget);
    connectRow(widget);
}

void LayerList::connectRow(LayerWidget* widget)
{
    // The slots without parameters drop the id that a signal carries and act on the selected row.
    // They rely on selectLayer having arrived first, which the rows send before a click on the
    // colour and before the menu opens.
    connect(widget, &LayerWidget::selectLayer, this, [this](const QString& id) { setCurrentRow(indexOfLayer(id)); });
    connect(widget, &LayerWidget::colorClicked, this, &LayerList::setColor);
    connect(widget, &LayerWidget::deleteLayer, this, &LayerList::deleteSelected);
    connect(widget, &LayerWidget::activateLayer, this, &LayerList::activate);
    connect(widget, &LayerWidget::moveSelectedToLayer, this, &LayerList::moveElementsToLayer);
    connect(widget, &LayerWidget::renameLayer, this, &LayerList::rename);
    connect(widget, &LayerWidget::selectAllOnLayer, this, &LayerList::selectAllOnLayer);
    connect(widget, &LayerWidget::newLayer, this, &LayerList::onNewLayer);
    connect(widget, &LayerWidget::moveUp, this, [this](const QString& id) { moveLayer(id, -1); });
    connect(widget, &LayerWidget::moveDown, this, [this](const QString& id) { moveLayer(id, 1); });
    // This works on the id it is given and, unlike the slot toggleVisible(), does not pass over
    // the active layer.
    connect(widget, &LayerWidget::toggleVisible, this, [this](const QString& id) {
        m_doc->pushUndo(LayerActions::ShowLayer(m_doc, id, !m_doc->layer(id).visible));
    });
    connect(widget, &LayerWidget::toggleLock, this, [this](const QString& id) {
        m_doc->pushUndo(LayerActions::LockLayer(m_doc, id, !m_doc->layer(id).locked));
    });
}

std::vector<Layer> LayerList::shownLayers() const
{
    std::vector<Layer> layers;
    for (int row = 0; row < count(); ++row) {
        if (const auto* widget = qobject_cast<LayerWidget*>(itemWidget(item(row))))
            layers.push_back(widget->layer());
    }
    return layers;
}

std::optional<Layer> LayerList::selectedLayer() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // The layer is read from the document and not from the row's copy, so a toggle or a dialog
    // starts from the present values.
    return m_doc->layer(selected.first()->data(Qt::UserRole).toString());
}

int LayerList::indexOfLayer(const QString& id) const
{
    const std::vector<Layer> layers = m_doc->layers();
    const auto found = std::ranges::find(layers, id, &Layer::uuid);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void LayerList::onNewLayer()
{
    // The command brings its own dialog and undo step, so nothing is pushed here.
    m_window->enqueueCommand("AddLayer");
}

void LayerList::activate()
{
    if (const auto layer = selectedLayer())
        m_doc->pushUndo(LayerActions::SetActivelayer(m_doc, layer->uuid));
}

void LayerList::deleteSelected()
{
    if (const auto layer = selectedLayer())
        m_doc->pushUndo(LayerActions::DeleteLayer(m_doc, layer->uuid));
}

void LayerList::moveElementsToLayer()
{
    if (const auto layer = selectedLayer())
        m_doc->pushUndo(LayerActions::MoveSelectedToLayer(m_doc, layer->uuid));
}

void LayerList::rename()
{
    const auto layer = selectedLayer();
    if (!layer)
        return;
    const QString name = QInputDialog::getText(this, {}, tr("Enter new layer name"), QLineEdit::Normal, layer->name);
    // Cancelling gives an empty string, just as clearing the field does; either way the old name
    // stays.
    if (!name.isEmpty())
        m_doc->pushUndo(LayerActions::SetLayerName(m_doc, layer->uuid, name));
}

void LayerList::selectAllOnLayer()
{
    if (const auto layer = selectedLayer())
        m_doc->selectAllOnLayer(layer->uuid);
}

void LayerList::setColor()
{
    const auto layer = selectedLayer();
    if (!layer)
        return;
    ColorPickerDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QRgb color = dialog.color();
    m_doc->pushUndo(LayerActions::SetLayerColor(m_doc, layer->uuid, qRed(color), qGreen(color), qBlue(color)));
}

void LayerList::toggleVisible()
{
    if (const auto layer = selectedLayer(); layer && layer->uuid != m_doc->activeLayerId())
        m_doc->pushUndo(LayerActions::ShowLayer(m_doc, layer->uuid, !layer->visible));
}

void LayerList::toggleLock()
{
    if (const auto layer = selectedLayer(); layer && layer->uuid != m_doc->activeLayerId())
        m_doc->pushUndo(LayerActions::LockLayer(m_doc, layer->uuid, !layer->locked));
}

void LayerList::moveLayer(const QString& id, int rows)
{
    std::vector<Layer> layers = m_doc->layers();
    const int from = indexOfLayer(id);
    const int to = from + rows;
    // An unknown id gives from = -1, and with three layers, moving index 2 down gives to = 3. Both
    // are refused before the swap uses them as indices.
    if (from < 0 || to < 0 || to >= std::ssize(layers))
        return;
    std::swap(layers[from], layers[to]);
    m_doc->pushUndo(LayerActions::SetLayers(m_doc, layers));
    // A rebuild set off by the push restores the old row number, so the selection has to follow
    // the layer: after moving index 2 up, row 1 is made current.
    setCurrentRow(to);
}

void LayerList::onRowsMoved(int first, int last, int destination)
{
    qDebug() << "Rows moved from" << first << "to" << last << "to destination row" << destination;
    if (!m_doc)
        return;
    // The document then agrees with the rows, which must not be replaced while the view is finishing the drop.
    const std::vector<Layer> reordered = shownLayers();
    // Only a pure change of order is written back. Rows C, A, B for the layers A, B, C pass; if a
    // row had lost its widget, shownLayers() would return only two, and the document would stay as
    // it is.
    if (std::ranges::is_permutation(reordered, m_doc->layers()))
        m_doc->pushUndo(LayerActions::SetLayers(m_doc, reordered));
    // This runs once control is back in the event loop. It takes place whatever the test above
    // decided, so refused rows return to the document's order.
    QTimer::singleShot(0, this, &LayerList::rebuild);
}
