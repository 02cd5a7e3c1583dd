/*
 * Builds one row out of a colour swatch, two glyphs, the name and a menu button. Nothing here
 * edits the document: gestures become signals, those about a layer carrying its uuid, and the
 * layer list acts on them. The row cannot refresh itself, so a changed layer is shown by making a
 * new row. The document is consulted only when the menu opens, to decide which entries can be
 * used.
 */
#include "commands/job/layers/LayerWidget.h"

#include "commands/job/layers/ClickableLabel.h"
#include "document/CADDoc.h"
#include "document/LayerStack.h"
#include "elements/Fonts.h"
#include "forms/ColorArea.h"
#include "forms/LayerSelectionWidget.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr QChar GearGlyph(0xF013);
constexpr int GearPadding = 12;

} // namespace

LayerWidget::LayerWidget(QWidget* parent, const Layer& layer, bool active, const CADDoc* doc)
    : QWidget(parent), m_layer(layer), m_doc(doc)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(makeSwatch(), 0, Qt::AlignVCenter);
    layout->addWidget(
        makeToggle("layerVisible", LayerSelectionWidget::visibilityGlyph(layer.visible), &LayerWidget::toggleVisible));
    layout->addWidget(makeToggle("layerLock", LayerSelectionWidget::lockGlyph(layer.locked), &LayerWidget::toggleLock));
    layout->addWidget(makeName(active), 1, Qt::AlignVCenter);
    layout->addWidget(makeMenuButton(), 0, Qt::AlignVCenter);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &LayerWidget::showMenu);
}

QWidget* LayerWidget::makeSwatch()
{
    auto* swatch = named<ColorArea>("layerColor", this, m_layer.red, m_layer.green, m_layer.blue,
                                    LayerSelectionWidget::SwatchSize);
    swatch->setToolTip(tr("Set Layer Color"));
    connect(swatch, &ColorArea::clicked, this, [this] {
        emit selectLayer(m_layer.uuid);
        emit colorClicked(m_layer.uuid);
    });
    return swatch;
}

QWidget* LayerWidget::makeToggle(const QString& objectName, QChar glyph, LayerSignal signal)
{
    auto* label = named<ClickableLabel>(objectName, glyph);
    label->setFont(iconFont());
    // The glyphs differ in width, and the names are to line up.
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(LayerSelectionWidget::visibilityGlyph(true)) + 1);
    // A single click passes through to the list and merely selects the row; the change itself
    // takes a double click. The label keeps that double click, so it does not activate the layer
    // as well.
    connect(label, &ClickableLabel::doubleClicked, this, [this, signal] { emit(this->*signal)(m_layer.uuid); });
    return label;
}

QWidget* LayerWidget::makeName(bool active)
{
    auto* label = named<ClickableLabel>("layerName", m_layer.name, ClickableLabel::Fit::Elided);
    QFont font = label->font();
    font.setBold(active);
    font.setStrikeOut(!m_layer.visible);
    // The font change makes the label shorten its text anew, which matters because bold letters
    // take more room.
    label->setFont(font);
    // A long name is shortened rather than pushing the menu button out of sight.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    connect(label, &ClickableLabel::clicked, this, [this] { emit selectLayer(m_layer.uuid); });
    connect(label, &ClickableLabel::doubleClicked, this, [this] {
        // A double click on the name of a hidden layer does nothing, so it cannot become the
        // active one this way.
        if (m_layer.visible)
            emit activateLayer(m_layer.uuid);
    });
    return label;
}

QWidget* LayerWidget::makeMenuButton()
{
    auto* button = named<QPushButton>("layerMenu", QString(GearGlyph));
    button->setAccessibleName(tr("Layer Menu"));
    button->setFont(iconFont());
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(GearGlyph) + GearPadding);
    connect(button, &QPushButton::clicked, this, &LayerWidget::showMenu);
    return button;
}

// The labels keep their own double clicks, so this one comes from elsewhere in the row.
void LayerWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    emit activateLayer(m_layer.uuid);
}

void LayerWidget::showMenu()
{
    emit selectLayer(m_layer.uuid);
    // Not exec(): most entries have this row replaced, and the menu goes with it.
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to free itself on closing. Otherwise each opening
    // would leave one more behind for as long as the row lives.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillMenu(menu);
    menu->popup(QCursor::pos());
}

void LayerWidget::fillMenu(QMenu* menu)
{
    const auto add = [&](const QString& text, LayerSignal signal, bool enabled) {
        menu->addAction(text, this, [this, signal] { emit(this->*signal)(m_layer.uuid); })->setEnabled(enabled);
    };
    const std::vector<Layer> layers = m_doc->layers();
    const bool active = m_layer.uuid == m_doc->activeLayerId();
    const bool editable = isEditable(m_layer);
    // True for an editable layer while at most one layer is visible and unlocked. Hide and Lock
    // are then greyed out, so the menu cannot take away the last layer to work on. With a count of
    // 2 both can be used, and a layer that is not editable keeps these entries whatever the count.
    const bool onlyEditable = editable && m_doc->visibleUnlockedLayerCount() <= 1;

    add(tr("Activate"), &LayerWidget::activateLayer, editable && !active);
    add(tr("Select all on layer"), &LayerWidget::selectAllOnLayer,
        editable && !m_doc->elementsOnLayer(m_layer.uuid).isEmpty());
    add(tr("Move selection to layer"), &LayerWidget::moveSelectedToLayer, m_doc->selectedCount() > 0);
    add(tr("Rename"), &LayerWidget::renameLayer, true);
    add(m_layer.visible ? tr("Hide") : tr("Show"), &LayerWidget::toggleVisible, !onlyEditable);
    add(m_layer.locked ? tr("Unlock") : tr("Lock"), &LayerWidget::toggleLock, !onlyEditable);
    // A layer that is not editable cannot be deleted, nor can the active one while it is the only
    // editable layer.
    add(tr("Delete"), &LayerWidget::deleteLayer, editable && !(active && onlyEditable));
    // The first layer cannot go up and the last cannot go down; a lone layer is both, so neither
    // entry can be used. front() and back() need at least one layer, and a row is made only for a
    // layer of the document.
    add(tr("Move Up"), &LayerWidget::moveUp, m_layer.uuid != layers.front().uuid);
    add(tr("Move Down"), &LayerWidget::moveDown, m_layer.uuid != layers.back().uuid);
    menu->addAction(tr("New Layer"), this, &LayerWidget::newLayer);
}
