#pragma once

#include "view/ElementItem.h"
#include "view/SceneStyle.h"

#include <QGraphicsObject>
#include <QHash>

#include <vector>

class CADDoc;

/// Draws every element of a document, and keeps an ElementItem for each.
class OutlinesItem : public QGraphicsObject, public NeedsPixelSize {
    Q_OBJECT

public:
    explicit OutlinesItem(const CADDoc* doc);

    /// In the document's order; valid until the document changes.
    const std::vector<ElementItem>& items() const { return m_items; }

    void setPixelSize(double millimetres) override { m_pixelSize = millimetres; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void add(const ElementList& elements);
    void remove(const ElementList& elements);
    void clear();
    void refresh(const DocElementEx* element);
    void showSelection();

    const CADDoc* m_doc;
    std::vector<ElementItem> m_items;
    QHash<const DocElementEx*, std::size_t> m_positions;
    double m_pixelSize = 1.0;
};
