/*
 * Offers a fixed table of stock looks by name and turns the chosen picture into a texture, which
 * is loaded at its first use and then kept for the rest of the run.
 */
#include "commands/simulate/StockMaterials.h"

#include <QImage>
#include <QTransform>

#include <array>

namespace {

// A material's index is its position here, for the names and the textures alike, so a change of
// order changes what an index means.
constexpr struct {
    const char* picture;
    const char* name;
} StockPictures[] = {
    {":/qml/textures/aluminum.jpg", "Aluminum"},
    {":/qml/textures/beech.jpg", "Beech"},
    {":/qml/textures/brass.jpg", "Brass"},
    {":/qml/textures/cherry2.jpg", "Cherry"},
    {":/qml/textures/pine.png", "Pine"},
    {":/qml/textures/mdf.jpg", "MDF"},
    {":/qml/textures/cherry.jpg", "Padauk"},
    {":/qml/textures/white.jpg", "White Wood"},
    {":/qml/textures/woodgrain.jpg", "Wood Grain"},
};

sg::TexturePtr plainGrey()
{
    constexpr unsigned char texel[] = {153, 153, 153, 255};
    static const sg::TexturePtr grey = sg::makeTexture(reinterpret_cast<const char*>(texel), 1, 1);
    return grey;
}

sg::TexturePtr loadTexture(const QString& path)
{
    const QImage picture(path);
    if (picture.isNull())
        return plainGrey();
    // A texture's first row lies towards -y.
    const QImage rows = picture.transformed(QTransform::fromScale(1, -1)).convertToFormat(QImage::Format_RGBA8888);
    // At four bytes a pixel the rows have no padding between them, so the pixels can be handed
    // over as one block.
    return sg::makeTexture(reinterpret_cast<const char*>(rows.constBits()), rows.width(), rows.height());
}

} // namespace

QStringList stockMaterialNames()
{
    QStringList names;
    for (const auto& material : StockPictures)
        names.append(material.name);
    return names;
}

sg::TexturePtr stockMaterialTexture(int index)
{
    static std::array<sg::TexturePtr, std::size(StockPictures)> textures;
    if (index < 0 || index >= std::ssize(textures))
        return plainGrey();
    // When the picture cannot be read, the grey is stored in its place.
    if (!textures[index])
        textures[index] = loadTexture(StockPictures[index].picture);
    return textures[index];
}
