// Paints the stock materials into the folder that its argument names. Each picture stands for 100 by 100 mm and
// repeats without a seam; wood grain runs from left to right.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int Pixels = 512;
constexpr int Quality = 92;

/// Red, green and blue from 0 to 255.
using Colour = QVector3D;
/// The colour at a place; both coordinates run from 0 to 1.
using Material = std::function<Colour(float x, float y)>;

/// From -1 to 1, and always the same for the same arguments.
float scatter(int column, int row, int seed)
{
    // Unsigned arithmetic wraps round, which mixes the three numbers without overflow.
    std::uint32_t bits = column * 0x9E3779B1u + row * 0x85EBCA77u + seed * 0xC2B2AE3Du;
    for (int round = 0; round < 2; ++round)
        bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    // The top 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2, hence
    // the shift by 1.
    return float(bits >> 8) / (1 << 23) - 1.0f;
}

float ease(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Smooth noise with so many bumps across and down the picture.
float noise(float x, float y, int columns, int rows, int seed)
{
    const int column = int(std::floor(x * columns));
    const int row = int(std::floor(y * rows));
    const auto corner = [&](int right, int down) {
        // Wrapping the cell numbers makes the picture repeat: the right neighbour of the last
        // column is column 0. The second remainder handles negative cells, which occur when a bent
        // coordinate falls below 0: with 4 columns, -1 becomes 3.
        return scatter(((column + right) % columns + columns) % columns, ((row + down) % rows + rows) % rows, seed);
    };
    const float across = ease(x * columns - column);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     ease(y * rows - row));
}

// The weights add up to 1, so the sum keeps to the range of `noise`, and doubling whole cell
// counts keeps it seamless. It uses up three seeds, from seed to seed + 2; callers number their
// other layers around these.
float layeredNoise(float x, float y, int columns, int rows, int seed)
{
    return 0.65f * noise(x, y, columns, rows, seed) + 0.25f * noise(x, y, 2 * columns, 2 * rows, seed + 1) +
           0.1f * noise(x, y, 4 * columns, 4 * rows, seed + 2);
}

// Wood seen as rings stacked down the picture, bent by noise. `rings` must be whole, so that
// moving y by 1 shifts the year by whole rings and the seam stays hidden, and at least 3, because
// a third of it serves as a cell count.
struct Wood {
    Colour operator()(float x, float y) const
    {
        const float bent = y + figure * layeredNoise(x, y, 2, 4, seed);
        // With x fixed at 0 the first noise depends on the bent height alone, so it varies the
        // width of whole rings; the second roughens their edges.
        const float year =
            rings * bent + 0.9f * noise(0, bent, 1, rings / 3, seed + 3) + 0.1f * noise(x, y, 12, 200, seed + 4);
        // A ring darkens slowly through its season and ends abruptly.
        const float season = year - std::floor(year);
        // The cube keeps most of a ring light and the ease cuts it off in the last seventh: a
        // season of 0.5 gives 0.125, 6/7 gives about 0.63 and 1 gives 0, before the noise varies
        // it.
        const float darkness =
            std::pow(season, 3.0f) * ease((1.0f - season) * 7.0f) * (1.0f + 0.4f * noise(x, bent, 3, rings, seed + 5));

        const float fibres = 0.07f * layeredNoise(x, bent, 5, 170, seed + 6) + 0.025f * noise(x, bent, 1, 7, seed + 9);
        // Only noise above 0.5 makes a pore, at full strength from about 0.83. The cells are some
        // 14 pixels long and one high, so the flecks lie along the grain.
        const float pore = ease((noise(x, y, 36, 460, seed + 10) - 0.5f) * 3.0f);
        return (early + (late - early) * darkness) * (1.0f + fibres - pores * pore);
    }

    Colour early;
    Colour late;
    int rings;
    float figure; ///< how far the rings wander
    float pores;  ///< how dark the short flecks are
    int seed;
};

// Captures by value, since the material is called after the colour passed in is gone. Cells about
// 100 pixels long and one high draw the scratches out from left to right, and one factor for all
// channels changes brightness but not hue.
Material brushedMetal(const Colour& colour, int seed)
{
    return [=](float x, float y) {
        const float scratches = 0.06f * noise(x, y, 5, Pixels, seed) + 0.035f * layeredNoise(x, y, 3, 128, seed + 1);
        return colour * (1.0f + scratches + 0.04f * noise(x, y, 2, 3, seed + 4));
    };
}

Colour fibreboard(float x, float y)
{
    // Two noises stretched in opposite directions give fibres lying both ways.
    const float fibres = noise(x, y, 130, 400, 1) + noise(x, y, 400, 130, 2) + layeredNoise(x, y, 60, 60, 3);
    // Sparse dark specks: nothing up to 0.82, full strength from 0.945.
    const float bark = ease((noise(x, y, 230, 230, 6) - 0.82f) * 8.0f);
    return Colour(194, 160, 116) * (1.0f + 0.045f * fibres + 0.02f * noise(x, y, 6, 6, 7) - 0.2f * bark);
}

QImage paint(const Material& material)
{
    // Noise can push a light colour past 255, and qRgb keeps only the low eight bits, so an
    // unclamped 260 would come out as 4.
    const auto channel = [](float value) { return std::clamp(int(value), 0, 255); };
    QImage image(Pixels, Pixels, QImage::Format_RGB32);
    for (int y = 0; y < Pixels; ++y) {
        for (int x = 0; x < Pixels; ++x) {
            // The coordinates stop at 511/512; a place at 1 would repeat the one at 0 and show as
            // a doubled line when tiled.
            const Colour colour = material(float(x) / Pixels, float(y) / Pixels);
            image.setPixel(x, y, qRgb(channel(colour.x()), channel(colour.y()), channel(colour.z())));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QDir folder(QCoreApplication::arguments().value(1));
    // The last number of each entry is its seed. A wood uses seeds up to 10 above its own and a
    // metal up to 4 above, so closer spacing would make materials share noise.
    const std::pair<QString, Material> pictures[] = {
        {"aluminum.jpg", brushedMetal({196, 199, 204}, 10)},
        {"brass.jpg", brushedMetal({208, 170, 78}, 20)},
        {"mdf.jpg", fibreboard},
        {"beech.jpg", Wood{{228, 188, 144}, {204, 156, 112}, 40, 0.02f, 0.16f, 30}},
        {"cherry2.jpg", Wood{{194, 122, 76}, {148, 80, 46}, 32, 0.05f, 0.07f, 50}},
        {"cherry.jpg", Wood{{166, 72, 40}, {118, 36, 22}, 28, 0.02f, 0.3f, 70}}, // padauk
        {"pine.png", Wood{{240, 212, 158}, {192, 136, 72}, 22, 0.05f, 0.02f, 90}},
        {"white.jpg", Wood{{242, 233, 216}, {222, 206, 180}, 34, 0.035f, 0.03f, 110}},
        {"woodgrain.jpg", Wood{{212, 168, 112}, {146, 98, 54}, 34, 0.07f, 0.18f, 130}},
    };
    for (const auto& [name, material] : pictures) {
        // Without a format Qt goes by the file's ending; -1 is its default quality.
        if (!paint(material).save(folder.filePath(name), nullptr, name.endsWith(".jpg") ? Quality : -1)) {
            qCritical("Could not write %s", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
