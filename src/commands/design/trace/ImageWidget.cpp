/*
 * Shows a picture at a chosen zoom and draws outlines over it. A change of picture or zoom alters
 * the size hint, so it calls updateGeometry for the surrounding layout as well as update for the
 * repaint; new paths need only the repaint.
 */
#include "commands/design/trace/ImageWidget.h"

#include <QPainter>

namespace {

constexpr QColor Background(128, 128, 128);
constexpr int OutlineWidth = 2;
constexpr QSize SizeWithoutPicture(200, 200);
constexpr double ZoomStep = 1.2;
constexpr double SmallestZoom = 0.01;

} // namespace

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Background);
    setPalette(colours);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void ImageWidget::setImage(const QImage& image)
{
    m_pixmap = QPixmap::fromImage(image);
    updateGeometry();
    update();
}

void ImageWidget::setPaths(const QList<QPainterPath>& paths)
{
    m_paths = paths;
    update();
}

void ImageWidget::setZoom(double zoom)
{
    m_zoom = zoom;
    updateGeometry();
    update();
}

void ImageWidget::zoomIn()
{
    setZoom(m_zoom * ZoomStep);
}

void ImageWidget::zoomOut()
{
    if (m_zoom > SmallestZoom)
        setZoom(m_zoom / ZoomStep);
}

void ImageWidget::zoomToFit()
{
    if (m_pixmap.isNull() || !parentWidget())
        return;
    const QSizeF room = parentWidget()->size();
    // The tighter side decides: a picture of 1700 x 600 in a room of 850 x 600 gives min(0.5, 1.0)
    // = 0.5.
    setZoom(std::min(room.width() / m_pixmap.width(), room.height() / m_pixmap.height()));
}

QSize ImageWidget::sizeHint() const
{
    const QSize size = m_pixmap.isNull() ? SizeWithoutPicture : m_pixmap.size();
    // Capped at Qt's largest widget size while still a double, before the cast to int.
    const auto zoomed = [this](int length) { return int(std::min<double>(length * m_zoom, QWIDGETSIZE_MAX)); };
    return {zoomed(size.width()), zoomed(size.height())};
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_zoom, m_zoom);
    painter.drawPixmap(0, 0, m_pixmap);

    QPen pen(Qt::red, OutlineWidth);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // Flips the axis for the outlines only, after the picture is drawn: y becomes height - y, so
    // on a picture 100 high, 0 lands on the bottom edge and 100 on the top edge.
    painter.scale(1.0, -1.0);
    painter.translate(0.0, -m_pixmap.height());
    for (const QPainterPath& outline : std::as_const(m_paths))
        painter.drawPath(outline);
}
