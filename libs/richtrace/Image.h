#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class QImage;

namespace RichTrace {

/// A pixel, or the corner at its lower left.
struct IPoint {
    int x = 0;
    int y = 0;

    bool operator==(const IPoint&) const = default;
};

/// A closed walk along pixel edges, one point for each unit step. The first point is not repeated.
using Outline = std::vector<IPoint>;

/// A bitmap of one bit per pixel, with y growing upwards. Pixels outside it read as clear and cannot be written.
class Image {
public:
    /// Sizes the bitmap and clears it. A negative size counts as 0.
    bool Create(int width, int height);
    int Width() const { return columns; }
    int Height() const { return rows; }

    bool Get(int x, int y) const
    {
        if (!contains(x, y))
            return false;
        const std::size_t bit = bitAt(x, y);
        return (words[bit / WordBits] >> (bit % WordBits)) & 1U;
    }
    void Set(int x, int y, bool value);
    void Flip(int x, int y);

    /// Inverts every pixel that the outline encloses.
    void ToggleInside(const Outline& outline);

    /// Moves `pixel` on, in row-major order, to the first set pixel at or after it. False when there is none.
    bool NextSetPixel(IPoint& pixel) const;

private:
    using Word = std::uint32_t;
    static constexpr std::size_t WordBits = 32;

    bool contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
    std::size_t bitAt(int x, int y) const { return static_cast<std::size_t>(y) * columns + x; }
    void flipRun(int y, int fromX, int toX);

    int columns = 0;
    int rows = 0;
    std::vector<Word> words;
};

/// Sets the dark pixels of the picture, its bottom row at y = 0. False, with the image unchanged, for a null picture.
bool FromQImage(const QImage& picture, Image& image);

} // namespace RichTrace
