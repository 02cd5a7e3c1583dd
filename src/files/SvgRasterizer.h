#pragma once

// Thumbnails of SVG drawings: black outlines on a clear square of `size` pixels, centred and scaled to fit `size`
// less `margin`. The image is null when the drawing cannot be read or has no extent. Any thread may call these.

#include <QImage>
#include <QString>

QImage rasterizeSvgFile(const QString& path, int size, double lineWidth, int margin);
QImage rasterizeSvgText(const QString& svg, int size, double lineWidth, int margin);
