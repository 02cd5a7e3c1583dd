#include "commands/job/files/Printing.h"

#include "view/DocScene.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double ScreenDotsPerInch = 96.0;
/// In millimetres. Gives a lone point or a straight line a scale.
constexpr double SmallestExtent = 0.001;

QRectF boundsOf(const std::vector<const ElementItem*>& items, double pixelSize)
{
    QRectF bounds;
    for (const ElementItem* item : items)
        bounds |= item->boundingRect(pixelSize);
    return bounds;
}

double scaleToFit(const QRectF& bounds, const QSizeF& page)
{
    return std::min(page.width() / std::max(bounds.width(), SmallestExtent),
                    page.height() / std::max(bounds.height(), SmallestExtent));
}

} // namespace

std::vector<const ElementItem*> printableItems(const DocScene& scene)
{
    std::vector<const ElementItem*> items;
    for (const ElementItem& item : scene.elementItems()) {
        if (item.isVisible())
            items.push_back(&item);
    }
    std::ranges::reverse(items);
    return items;
}

void paintOnPage(QPainter& painter, const std::vector<const ElementItem*>& items, const QSizeF& page)
{
    // Lines and marks are to be as large on paper as on a screen, however fine the printer's dots.
    const double dotsPerPixel = std::max(1.0, painter.device()->logicalDpiX() / ScreenDotsPerInch);
    const double pixelSize = dotsPerPixel / scaleToFit(boundsOf(items, 0.0), page);
    const QRectF bounds = boundsOf(items, pixelSize);
    const double scale = scaleToFit(bounds, page);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.0, page.height());
    painter.scale(scale, -scale);
    painter.translate(-bounds.topLeft());
    for (const ElementItem* item : items)
        item->paint(painter, pixelSize, dotsPerPixel);
}
