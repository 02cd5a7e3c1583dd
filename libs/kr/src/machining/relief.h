#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace art {

/// A height map: a rectangular grid of heights in millimetres above the stock bottom. Row 0 is the
/// lowest Y. It has no lock; a map is not changed once it is shared between threads.
class relief {
public:
    /// The value written into a cell that holds no height.
    static constexpr float Empty = -10000.0f;
    /// Samples below this count as empty, so that arithmetic on an empty cell leaves it empty.
    static constexpr float EmptyThreshold = -9900.0f;
    /// The most columns or rows that a stored map may have.
    static constexpr int MaxSide = 20000;
    /// The most cells that a stored map may have. The finest resolution preset makes 50 million, a few more where its
    /// sides are rounded up, and a component's map is cut from such a grid; a mesh's source map has at most 4096 by
    /// 4096. A larger map comes only from a damaged or crafted file, and would take gigabytes to read.
    static constexpr std::int64_t MaxCells = 64'000'000;

    static constexpr bool isEmpty(double sample) { return sample < EmptyThreshold; }

    relief() = default;
    /// A map filled with one value; without samples when it cannot be allocated.
    relief(int width, int height, float value);
    /// Takes over `width` x `height` samples, row after row.
    relief(int width, int height, std::vector<float> samples);

    /// Makes every sample 0. A size that cannot be allocated leaves a 0 x 0 map.
    void resize(int width, int height);
    bool hasSamples() const { return !m_samples.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void fill(float value);
    void clear() { fill(Empty); }
    template <typename Function>
    void map(Function function)
    {
        for (float& sample : m_samples)
            sample = function(sample);
    }
    /// Non-empty samples become 1 where positive and 0 elsewhere, or the reverse with `invert`.
    void binarize(bool invert);

    /// The largest sample, empty ones included; 0 without samples.
    float maxHeight() const;
    /// The smallest non-empty sample, else the first sample; 0 without samples.
    float minHeight() const;
    /// Whether every sample holds one value.
    bool isUniform() const;
    std::uint64_t hash() const;

    std::shared_ptr<relief> clone() const;
    /// A map of the same size with every sample 0.
    std::shared_ptr<relief> blankCopy() const;

    bool contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    /// The sample, or 0 outside the grid.
    float get(int x, int y) const { return contains(x, y) ? m_samples[index(x, y)] : 0.0f; }
    bool tryGet(int x, int y, float& value) const
    {
        if (!contains(x, y))
            return false;
        value = m_samples[index(x, y)];
        return true;
    }

    // The writers ignore a cell outside the grid, and those with a result then return false.
    void set(int x, int y, float value) { trySet(x, y, value); }
    bool trySet(int x, int y, float value)
    {
        return update(x, y, [=](float) { return value; });
    }
    void raise(int x, int y, float value)
    {
        update(x, y, [=](float cell) { return value > cell ? value : cell; });
    }

    // These three take only a cell of exactly `Empty` as holding no height.
    bool addAt(int x, int y, float value)
    {
        return update(x, y, [=](float cell) { return cell == Empty ? value : cell + value; });
    }
    bool maxAt(int x, int y, float value)
    {
        return update(x, y, [=](float cell) { return cell == Empty || value >= cell ? value : cell; });
    }
    bool minAt(int x, int y, float value)
    {
        return update(x, y, [=](float cell) { return cell == Empty || value <= cell ? value : cell; });
    }

    /// Unchecked access to one row, for inner loops.
    const float* row(int y) const { return m_samples.data() + index(0, y); }
    float* row(int y) { return m_samples.data() + index(0, y); }
    std::span<const float> samples() const { return m_samples; }

    bool operator==(const relief&) const = default;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * m_width + x; }
    void allocate(int width, int height, float value);

    template <typename Function>
    bool update(int x, int y, Function function)
    {
        if (!contains(x, y))
            return false;
        float& cell = m_samples[index(x, y)];
        cell = function(cell);
        return true;
    }

    std::vector<float> m_samples;
    int m_width = 0;
    int m_height = 0;
};

using ReliefPtr = std::shared_ptr<relief>;
using ConstReliefPtr = std::shared_ptr<const relief>;

} // namespace art
