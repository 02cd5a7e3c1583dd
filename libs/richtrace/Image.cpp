/*
 * Keeps a bitmap as one run of bits, row after row without padding, so a word can hold the end of
 * one row and the start of the next. Outlines are filled by inverting row stretches, and the
 * search for set pixels skips a whole clear word at a time.
 */
#include "richtrace/Image.h"

#include <QImage>

#include <algorithm>
#include <bit>

namespace RichTrace {

bool Image::Create(int width, int height)
{
    columns = std::max(width, 0);
    rows = std::max(height, 0);
    // bitAt(0, rows) is the number of pixels, rounded up here to whole words: 33 pixels take 2.
    words.assign((bitAt(0, rows) + WordBits - 1) / WordBits, 0);
    return true;
}

void Image::Set(int x, int y, bool value)
{
    if (Get(x, y) != value)
        Flip(x, y);
}

void Image::Flip(int x, int y)
{
    if (!contains(x, y))
        return;
    const std::size_t bit = bitAt(x, y);
    words[bit / WordBits] ^= Word{1} << (bit % WordBits);
}

/// Inverts the pixels of a row from `fromX` up to, but not including, `toX`, a word at a time.
void Image::flipRun(int y, int fromX, int toX)
{
    fromX = std::max(fromX, 0);
    toX = std::min(toX, columns);
    if (y < 0 || y >= rows || fromX >= toX)
        return;
    const std::size_t first = bitAt(fromX, y);
    const std::size_t last = bitAt(toX - 1, y);
    for (std::size_t word = first / WordBits; word <= last / WordBits; ++word)
        words[word] = ~words[word];
    // Turn back the bits of the end words that lie outside the run.
    words[first / WordBits] ^= (Word{1} << (first % WordBits)) - 1;
    // For bits 3 to 5 of one word, the first mask restores bits 0 to 2 and this one bits 6 to 31.
    words[last / WordBits] ^= ~Word{1} << (last % WordBits);
}

void Image::ToggleInside(const Outline& outline)
{
    if (outline.empty())
        return;
    const int maxX = std::ranges::max(outline, {}, &IPoint::x).x;
    IPoint previous = outline.back();
    for (const IPoint& point : outline) {
        // Each vertical step inverts from its x to the right edge of the outline. Pixels beyond an
        // even number of steps are turned back, so only the enclosed ones change. Edges at x = 2
        // and 5 leave 2 to 4 inverted.
        if (point.x == previous.x && point.y != previous.y)
            flipRun(std::min(point.y, previous.y), point.x, maxX);
        previous = point;
    }
}

bool Image::NextSetPixel(IPoint& pixel) const
{
    if (!contains(pixel.x, pixel.y))
        return false;
    const std::size_t from = bitAt(pixel.x, pixel.y);
    // Hides the pixels before the start, in the first word only.
    Word mask = ~Word{0} << (from % WordBits);
    for (std::size_t word = from / WordBits; word < words.size(); ++word) {
        if (const Word set = words[word] & mask) {
            const std::size_t bit = word * WordBits + std::countr_zero(set);
            // Writes keep within the bitmap, so the spare bits of the last word stay clear and a
            // bit found here is a real pixel.
            pixel = {static_cast<int>(bit % columns), static_cast<int>(bit / columns)};
            return true;
        }
        mask = ~Word{0};
    }
    return false;
}

bool FromQImage(const QImage& picture, Image& image)
{
    constexpr int HalfBrightness = 384; // of red + green + blue
    if (picture.isNull())
        return false;
    image.Create(picture.width(), picture.height());
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const QRgb colour = picture.pixel(column, row);
            // Grey 127 sums to 381 and is set; grey 128 sums to 384 and stays clear.
            if (qRed(colour) + qGreen(colour) + qBlue(colour) < HalfBrightness)
                image.Flip(column, picture.height() - 1 - row);
        }
    }
    return true;
}

} // namespace RichTrace
