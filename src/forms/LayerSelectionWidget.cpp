#include "forms/LayerSelectionWidget.h"

#include "elements/Fonts.h"
#include "elements/Layer.h"
#include "forms/ColorArea.h"

#include <QBoxLayout>
#include <QLabel>

LayerSelectionWidget::LayerSelectionWidget(const Layer& layer, QWidget* parent) : QWidget(parent)
{
    constexpr Qt::Alignment Leading = Qt::AlignLeft | Qt::AlignVCenter;
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new ColorArea(this, layer.red, layer.green, layer.blue, SwatchSize), 0, Leading);
    for (const QChar glyph : {visibilityGlyph(layer.visible), lockGlyph(layer.locked)}) {
        auto* icon = new QLabel(glyph);
        icon->setFont(iconFont());
        layout->addWidget(icon, 0, Leading);
    }

    auto* name = new QLabel(layer.name);
    name->setTextFormat(Qt::PlainText);
    QFont font = name->font();
    font.setStrikeOut(!layer.visible);
    name->setFont(font);
    layout->addWidget(name, 1, Qt::AlignVCenter);
}

QPalette withPaleHighlight(QPalette palette)
{
    QColor highlight = palette.color(QPalette::Highlight);
    highlight.setAlphaF(0.25F);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}
