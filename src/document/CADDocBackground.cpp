// The document's background picture.

#include "document/CADDoc.h"

namespace {

// The pixel is filled before it is returned because a QImage built from a size and a format starts
// with uninitialised data.
QImage onePixel(QImage::Format format, Qt::GlobalColor color)
{
    QImage image(1, 1, format);
    image.fill(color);
    return image;
}

} // namespace

void CADDoc::setBackground(const background_settings& background)
{
    m_background = background;
    // A null image becomes one transparent pixel, so the stored settings and both signals below
    // carry a drawable 1 x 1 picture.
    if (m_background.image.isNull())
        m_background.image = onePixel(QImage::Format_ARGB32, Qt::transparent);
    emit backgroundSettingsChanged(m_background);
    emit backgroundImageChanged(m_background.image);
    markNeedsSave();
}

void CADDoc::resetBackground()
{
    background_settings background;
    background.image = onePixel(QImage::Format_Grayscale8, Qt::white);
    setBackground(background);
}

bool CADDoc::loadBackgroundImage(const QImage& image)
{
    // Starting from fresh settings drops the scale, opacity, rotation and position of the previous
    // picture.
    background_settings background;
    background.visible = true;
    background.image = image;
    setBackground(background);
    return true;
}

void CADDoc::setBackgroundScale(double scale)
{
    // The negated comparison turns away NaN as well as zero and negative values, which scale <=
    // 0.0 would not do.
    if (!(scale > 0.0))
        return;
    m_background.scale = scale;
    announceBackground();
}

void CADDoc::setBackgroundOpacity(double opacity)
{
    if (!(opacity > 0.0))
        return;
    m_background.opacity = opacity;
    announceBackground();
}

void CADDoc::setBackgroundRotation(double degrees)
{
    m_background.rotation = degrees;
    announceBackground();
}

void CADDoc::setBackgroundPosition(const QPointF& position)
{
    m_background.position = position;
    announceBackground();
}

void CADDoc::setBackgroundVisible(bool visible)
{
    m_background.visible = visible;
    announceBackground();
}

// Used by the setters that leave the picture alone, so backgroundImageChanged is not emitted and
// its receivers need not reload the image.
void CADDoc::announceBackground()
{
    emit backgroundSettingsChanged(m_background);
    markNeedsSave();
}
