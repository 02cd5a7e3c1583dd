/*
 * Keeps the graphics items in step with the document: the stock, background, relief, outlines and
 * program zero, an item for each layer and one for each enabled toolpath. The constructor adds the
 * fixed items, connects the signals, and then calls the handlers itself to load the current state.
 * Layer and toolpath items are matched by uuid, so a refresh reuses those it has, creates those it
 * lacks and deletes the rest. The queries further down find elements for a point or a selection
 * band, first by their boxes through elementItemsNear() and then by finer tests.
 */
#include "view/DocScene.h"

#include "toolpaths/ToolpathManager.h"
#include "view/LayerItem.h"
#include "view/OutlinesItem.h"
#include "view/PictureItem.h"
#include "view/StockItem.h"
#include "view/ToolpathSceneItem.h"

#include <QGraphicsPathItem>

namespace {

/// The relief's top is black, and would hide the vectors that lie on it.
constexpr double ReliefOpacity = 0.7;
constexpr QColor TableColor(214, 218, 224);
constexpr QColor ZeroColor(214, 40, 40);

/// The draughtsman's datum sign: a circle with two opposite quarters filled.
QGraphicsItem* makeProgramZeroMarker()
{
    const QRectF circle = squareAround({}, 7);
    QPainterPath quarters;
    for (const double startAngle : {0.0, 180.0}) {
        // Each quarter is a closed wedge from the centre, one spanning 0 to 90 degrees and the
        // other 180 to 270.
        quarters.moveTo(0, 0);
        quarters.arcTo(circle, startAngle, 90);
        quarters.closeSubpath();
    }

    auto* marker = new QGraphicsEllipseItem(circle);
    marker->setPen(QPen(ZeroColor, 1.5));
    // Keeps the sign the same size in pixels at every zoom, and upright although the view flips
    // the y axis.
    marker->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    marker->setZValue(SceneZ::ProgramZero);
    // As a child, the fill moves with the marker and is deleted with it.
    auto* fill = new QGraphicsPathItem(quarters, marker);
    fill->setPen(Qt::NoPen);
    fill->setBrush(ZeroColor);
    return marker;
}

/// The relief's first row lies at y = 0. The item is turned over, since a mirrored copy of a fine relief takes long.
void showRelief(PictureItem& item, const QImage& image, const QSizeF& size)
{
    item.setPicture(image, size);
    // Maps y to height - y, so the turned item still covers the stock: with a height of 100, 0
    // goes to 100 and 100 to 0.
    item.setTransform(QTransform::fromTranslate(0.0, size.height()).scale(1.0, -1.0));
}

// Compares the sides directly because QRectF::contains() is false for a rectangle without width or
// height, such as the box of a horizontal line. Both rectangles must be normalized.
bool encloses(const QRectF& outer, const QRectF& inner)
{
    return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

DocScene::DocScene(CADDoc* doc, QObject* parent)
    : QGraphicsScene(parent), m_doc(doc), m_stock(new StockItem), m_background(new PictureItem),
      m_relief(new PictureItem), m_outlines(new OutlinesItem(doc)), m_programZero(makeProgramZeroMarker())
{
    // The scene has few items, and many of them change their size with every zoom.
    setItemIndexMethod(NoIndex);
    setBackgroundBrush(TableColor);
    m_background->setZValue(SceneZ::Background);
    m_relief->setZValue(SceneZ::Relief);
    m_relief->setOpacity(ReliefOpacity);
    for (QGraphicsItem* item :
         std::initializer_list<QGraphicsItem*>{m_stock, m_background, m_relief, m_outlines, m_programZero})
        addItem(item);
    connectDocument();

    // The signals report later changes only, so the present state is loaded by hand.
    onDocumentSizeChanged(doc->width(), doc->height());
    onProgramZeroChanged(doc->programZero().x(), doc->programZero().y());
    onBackgroundSettingsChanged(doc->backgroundSettings());
    m_stock->setGrid(doc->gridSpacing(), doc->gridEnabled());
    onLayersChanged();
    showToolpaths();
}

void DocScene::connectDocument()
{
    connect(m_doc, &CADDoc::documentSizeChanged, this, &DocScene::onDocumentSizeChanged);
    connect(m_doc, &CADDoc::programZeroChanged, this, &DocScene::onProgramZeroChanged);
    connect(m_doc, &CADDoc::backgroundSettingsChanged, this, &DocScene::onBackgroundSettingsChanged);
    connect(m_doc, &CADDoc::backgroundImageChanged, this, &DocScene::onBackgroundImageChanged);
    connect(m_doc, &CADDoc::compositeImageChanged, this, &DocScene::onCompositeModelChanged);
    connect(m_doc, &CADDoc::layersChanged, this, &DocScene::onLayersChanged);
    connect(m_doc, &CADDoc::layerGeometriesChanged, this, &DocScene::onLayerGeometriesChanged);

    // Reads both values from the document again, so it can serve signals with different parameters
    // or none.
    const auto showGrid = [this] { m_stock->setGrid(m_doc->gridSpacing(), m_doc->gridEnabled()); };
    connect(m_doc, &CADDoc::gridChanged, this, showGrid);
    connect(m_doc, &CADDoc::displayUnitsChanged, this, showGrid);
    connect(m_doc, &CADDoc::fileLoaded, this, showGrid);
    // Empties the layer items but keeps them, since the layers themselves may remain;
    // onLayersChanged() removes those whose layer is gone.
    connect(m_doc, &CADDoc::elementsCleared, this, [this] {
        for (LayerItem* layer : std::as_const(m_layers))
            layer->setGeometries({});
    });

    const ToolpathManager* manager = m_doc->toolpathManager();
    // The signals in this list must share one signature, as an initializer list has a single
    // element type.
    for (const auto signal : {&ToolpathManager::toolpathAdded, &ToolpathManager::toolpathRemoved,
                              &ToolpathManager::toolpathChanged, &ToolpathManager::resultChanged})
        connect(manager, signal, this, &DocScene::showToolpaths);
    connect(manager, &ToolpathManager::documentChanged, this, &DocScene::showToolpaths);
    connect(manager, &ToolpathManager::hoverChanged, this, &DocScene::showToolpaths);
    connect(m_doc, &CADDoc::initialized, this, &DocScene::showToolpaths);
}

const std::vector<ElementItem>& DocScene::elementItems() const
{
    return m_outlines->items();
}

// A coarse filter by box that skips hidden items. The pointers lead into the outlines item's own
// vector, so use them at once and don't keep them across a change of the elements.
std::vector<const ElementItem*> DocScene::elementItemsNear(const QRectF& rect) const
{
    std::vector<const ElementItem*> found;
    for (const ElementItem& item : elementItems()) {
        if (item.isVisible() && boxesMeet(item.extent(), rect))
            found.push_back(&item);
    }
    return found;
}

DocElementExPtr DocScene::elementAt(const QPointF& point, double reach) const
{
    DocElementExPtr nearest;
    for (const ElementItem* item : elementItemsNear(squareAround(point, reach))) {
        if (!item->isSelectable())
            continue;
        if (const double distance = item->distanceTo(point); distance <= reach) {
            // Shrinking the reach makes each later item compete with the best so far: with a reach
            // of 5 and distances 4, 2 and 3, the second wins. At equal distances the later item is
            // taken.
            reach = distance;
            nearest = item->element();
        }
    }
    return nearest;
}

void DocScene::setPixelSize(double millimetres)
{
    // Kept for toolpath items that showToolpaths() creates between two zooms.
    m_pixelSize = millimetres;
    // Items of many kinds share the scene, also ones added from outside such as previews, so the
    // cast picks out those that depend on the zoom.
    for (QGraphicsItem* item : items()) {
        if (auto* sized = dynamic_cast<NeedsPixelSize*>(item))
            sized->setPixelSize(millimetres);
    }
}

void DocScene::onDocumentSizeChanged(double width, double height)
{
    m_stock->setSize({width, height});
    // The picture stays the same but has to be stretched to the new size and turned over about the
    // new height.
    showRelief(*m_relief, m_relief->image(), {width, height});
}

void DocScene::onProgramZeroChanged(double x, double y)
{
    m_programZero->setPos(x, y);
}

void DocScene::onBackgroundSettingsChanged(const CADDoc::background_settings& background)
{
    onBackgroundImageChanged(background.image);
    m_background->setVisible(background.visible);
    m_background->setPos(background.position);
    m_background->setScale(background.scale);
    m_background->setRotation(background.rotation);
    m_background->setOpacity(background.opacity);
}

void DocScene::onBackgroundImageChanged(const QImage& image)
{
    // At scale 1 one of its pixels is a millimetre.
    m_background->setPicture(image, image.size());
}

void DocScene::onCompositeModelChanged(const QImage& image)
{
    showRelief(*m_relief, image, {m_doc->width(), m_doc->height()});
}

void DocScene::onLayersChanged()
{
    // Items still in use are taken out of the old hash, so what is left at the end belongs to
    // layers that no longer exist.
    QHash<QString, LayerItem*> previous = std::exchange(m_layers, {});
    for (const Layer& layer : m_doc->layers()) {
        // A reference into the hash, null when the entry is new. Filling it in stores the item,
        // and a repeated uuid would find the item already there.
        LayerItem*& item = m_layers[layer.uuid];
        if (!item)
            item = previous.take(layer.uuid);
        if (!item) {
            addItem(item = new LayerItem);
            // Only a new item is filled here; an existing one keeps its geometries, which
            // onLayerGeometriesChanged() replaces when they change.
            std::vector<ElementGeometryPtr> geometries;
            for (const DocElementExPtr& element : m_doc->elementsOnLayer(layer.uuid))
                geometries.push_back(element->geometry());
            item->setGeometries(geometries);
        }
        item->setVisible(layer.visible);
    }
    // Deleting a graphics item also removes it from the scene.
    qDeleteAll(previous);
}

void DocScene::onLayerGeometriesChanged(const QString& layerId, const std::vector<ElementGeometryPtr>& geometries)
{
    // An unknown layer yields null and is ignored.
    if (LayerItem* item = m_layers.value(layerId))
        item->setGeometries(geometries);
}

// Runs for every toolpath signal, hovering included, and sets the contours and highlight of each
// enabled toolpath anew. Items are reused by uuid, as for the layers.
void DocScene::showToolpaths()
{
    const ToolpathManager* manager = m_doc->toolpathManager();
    QHash<QString, ToolpathSceneItem*> previous = std::exchange(m_toolpaths, {});
    for (const ToolpathPtr& toolpath : manager->allToolpaths()) {
        // A disabled toolpath is skipped, so its item stays in the old hash and is deleted below.
        // The second test keeps a repeated uuid from getting two items.
        if (!toolpath->isEnabled() || m_toolpaths.contains(toolpath->uuid()))
            continue;
        ToolpathSceneItem* item = previous.take(toolpath->uuid());
        if (!item) {
            addItem(item = new ToolpathSceneItem);
            // setPixelSize() reaches only items already in the scene, so a new one would otherwise
            // wait for the next zoom.
            item->setPixelSize(m_pixelSize);
        }
        item->setContours(manager->renderContours(toolpath.get()));
        item->setHighlighted(manager->isHovered(toolpath.get()));
        m_toolpaths.insert(toolpath->uuid(), item);
    }
    qDeleteAll(previous);
}

// The vertical direction of the drag decides, with y pointing up: from (0, 0) to (50, 20) selects
// what the band touches, while (50, -20) or a level drag to (50, 0) takes only what lies inside.
BandMode bandModeOf(const QPointF& start, const QPointF& corner)
{
    return corner.y() > start.y() ? BandMode::Touching : BandMode::FullyInside;
}

std::vector<const ElementItem*> elementItemsInRect(const DocScene* scene, const QRectF& rect, BandMode mode,
                                                   double margin)
{
    // A band may be dragged towards any corner, so it is normalized before its sides are compared.
    // The margin applies only to FullyInside, where it lets in elements that stick out slightly.
    const QRectF band = grown(rect.normalized(), mode == BandMode::FullyInside ? margin : 0.0);
    std::vector<const ElementItem*> items = scene->elementItemsNear(band);
    std::erase_if(items, [&](const ElementItem* item) {
        // An enclosed box settles the matter in both modes; touches() is asked only in Touching
        // mode, and only for boxes that are not enclosed.
        const bool taken =
            encloses(band, item->boundingRect(0.0)) || (mode == BandMode::Touching && item->touches(band));
        return !item->isSelectable() || !taken;
    });
    return items;
}
