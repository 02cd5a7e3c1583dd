#pragma once

#include "foundation/Exception.h"

#include <cstddef>
#include <span>
#include <vector>

/// The height of one cell.
struct pixel_t {
    float z = 0.0f;
};

/// A grid of cells, stored row by row.
template <class T>
class CZData {
public:
    /// Fills the whole grid with `value`. Throws kr::Exception for a negative size.
    void Create(int width, int height, const T& value)
    {
        if (width < 0 || height < 0)
            throw kr::Exception("CZData::Create- Width or Height < 0");
        data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value);
        columns = width;
        rows = height;
    }

    int Width() const { return columns; }
    int Height() const { return rows; }

    /// GetData and SetData throw kr::Exception outside the grid.
    T& GetData(int x, int y) { return data[CheckedIndex(x, y, "GetData")]; }
    const T& GetData(int x, int y) const { return data[CheckedIndex(x, y, "GetData")]; }
    void SetData(int x, int y, const T& value) { data[CheckedIndex(x, y, "SetData")] = value; }

    /// One row, unchecked, for inner loops that have clamped their range.
    std::span<T> Row(int y) { return {data.data() + Index(0, y), static_cast<std::size_t>(columns)}; }
    std::span<const T> Row(int y) const { return {data.data() + Index(0, y), static_cast<std::size_t>(columns)}; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * columns + x; }

    std::size_t CheckedIndex(int x, int y, const char* operation) const
    {
        if (x < 0 || x >= columns)
            ThrowOutside(operation, "x > Width");
        if (y < 0 || y >= rows)
            ThrowOutside(operation, "y > Height");
        return Index(x, y);
    }

    [[noreturn]] static void ThrowOutside(const char* operation, const char* bound)
    {
        throw kr::Exception(std::string("CZData::") + operation + "- " + bound + " or < 0");
    }

    std::vector<T> data;
    int columns = 0;
    int rows = 0;
};

/// A grid placed in the world: cell (i, j) stands for the point (originX + i * cellSize, originY + j * cellSize).
template <class T>
struct dimensioned_data_map {
    CZData<T> data;
    double originX = 0.0;
    double originY = 0.0;
    double cellSize = -1.0; ///< Negative until set.
};
