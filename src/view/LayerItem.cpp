/*
 * Fills the closed outlines of a layer in a single pass. setGeometries() keeps them with their
 * boxes, index by index, and paint() uses the boxes to pass over what is not exposed or is too
 * small to show.
 */
#include "view/LayerItem.h"

#include "view/ExposedArea.h"
#include "view/SceneStyle.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr double TextureScale = 0.25;
/// The grid, the background and the relief stay readable through the fill.
constexpr double FillOpacity = 0.45;
/// The outline of anything smaller covers its fill.
constexpr double SmallestFilledPixels = 4.0;

QBrush woodBrush()
{
    static const QImage texture(":/qml/textures/woodgrain.jpg");
    if (texture.isNull())
        return Qt::lightGray;
    QBrush brush(texture);
    brush.setTransform(QTransform::fromScale(TextureScale, TextureScale));
    return brush;
}

} // namespace

LayerItem::LayerItem() : m_brush(woodBrush())
{
    setZValue(SceneZ::LayerFill);
    // Without this flag, exposedRect would be the whole bounding rectangle, and paint() could
    // leave nothing out.
    setFlag(ItemUsesExtendedStyleOption);
    setOpacity(FillOpacity);
}

void LayerItem::setGeometries(const std::vector<ElementGeometryPtr>& geometries)
{
    // Has to come before m_bounds changes, as the scene still needs the old bounds to find the
    // item.
    prepareGeometryChange();
    m_geometries.clear();
    m_boxes.clear();
    m_bounds = {};
    for (const ElementGeometryPtr& geometry : geometries) {
        if (geometry->isOpen())
            continue;
        m_geometries.push_back(geometry);
        m_bounds |= m_boxes.emplace_back(geometry->boundingRect());
    }
}

void LayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Whether a point is filled depends only on the outlines around it.
    const double smallest = SmallestFilledPixels / option->levelOfDetailFromTransform(painter->worldTransform());
    const ExposedArea exposed(*painter, *option, 0.0);
    // All outlines go into one path, which Qt fills by the odd-even rule: a point inside one
    // outline is filled, a point inside two, as in a hole, is not.
    QPainterPath outlines;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const QRectF& box = m_boxes[i];
        if (exposed.meets(box) && std::max(box.width(), box.height()) >= smallest)
            outlines.addPath(m_geometries[i]->painterPath());
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    painter->fillPath(outlines, m_brush);
}
