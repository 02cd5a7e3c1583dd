#pragma once

// The looks that the 3-D view can give the stock.

#include "scenegraph/Geometry.h"

#include <QStringList>

QStringList stockMaterialNames();
/// By its position among the names. Plain grey when there is no such material or no picture of it.
sg::TexturePtr stockMaterialTexture(int index);
