#pragma once

#include "document/CADDoc.h"
#include "view/ElementItem.h"

#include <QGraphicsScene>
#include <QHash>

#include <vector>

class LayerItem;
class OutlinesItem;
class PictureItem;
class StockItem;
class ToolpathSceneItem;

/// The picture of a document, which it follows by listening: stock, background, relief, elements and toolpaths.
class DocScene : public QGraphicsScene {
    Q_OBJECT

public:
    DocScene(CADDoc* doc, QObject* parent);

    // Element items are valid until the document changes.

    /// All of them, those of hidden layers too, in the document's order.
    const std::vector<ElementItem>& elementItems() const;
    /// The visible items whose extent meets `rect`.
    std::vector<const ElementItem*> elementItemsNear(const QRectF& rect) const;
    /// The selectable element nearest to `point`, if it is within `reach`; the latest among equals.
    DocElementExPtr elementAt(const QPointF& point, double reach) const;

    /// Passes the size of a pixel on to the items that need it.
    void setPixelSize(double millimetres);

private:
    void connectDocument();
    void onDocumentSizeChanged(double width, double height);
    void onProgramZeroChanged(double x, double y);
    void onBackgroundSettingsChanged(const CADDoc::background_settings& background);
    void onBackgroundImageChanged(const QImage& image);
    void onCompositeModelChanged(const QImage& image);
    void onLayersChanged();
    void onLayerGeometriesChanged(const QString& layerId, const std::vector<ElementGeometryPtr>& geometries);
    void showToolpaths();

    CADDoc* m_doc;
    StockItem* m_stock;
    PictureItem* m_background;
    PictureItem* m_relief;
    OutlinesItem* m_outlines;
    QGraphicsItem* m_programZero;
    QHash<QString, LayerItem*> m_layers;
    QHash<QString, ToolpathSceneItem*> m_toolpaths;
    double m_pixelSize = 1.0;
};

enum class BandMode { Touching, FullyInside };

/// What a band from `start` to `corner` takes: dragged upward, what it touches; otherwise what it encloses.
BandMode bandModeOf(const QPointF& start, const QPointF& corner);

/// The selectable items that `rect` takes. `margin` widens it for FullyInside only.
std::vector<const ElementItem*> elementItemsInRect(const DocScene* scene, const QRectF& rect, BandMode mode,
                                                   double margin = 0.0);
