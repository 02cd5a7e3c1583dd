#pragma once

#include <QSizeF>

#include <vector>

class DocScene;
class ElementItem;
class QPainter;

/// The items of the visible layers, topmost first. They are valid until the document changes.
std::vector<const ElementItem*> printableItems(const DocScene& scene);

/// Paints the items as the design view does, as large as they fit on a page of that many device pixels, in its lower
/// left corner.
void paintOnPage(QPainter& painter, const std::vector<const ElementItem*>& items, const QSizeF& page);
