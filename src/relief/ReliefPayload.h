#pragma once

// The stored forms of the values inside the relief model stream. Readers and writers refuse numbers outside the
// coordinate range, and readers take memory only as the data arrives, so that a damaged count cannot exhaust it.

#include "elements/CoordinateRange.h"
#include "foundation/BinaryFile.h"
#include "geometry/CPolyline2d.h"
#include "machining/relief.h"

#include <stdexcept>
#include <vector>

class QImage;

namespace art {

/// Thrown by ReadRelief for a map with more cells than `relief::MaxCells`, before it takes any memory; what() says so
/// in words for the user.
class ReliefTooLarge : public std::runtime_error {
public:
    ReliefTooLarge(int width, int height);
};

/// False, writing nothing, for a map that ReadRelief would refuse for its size.
bool WriteRelief(kr::binary_file_writer& writer, const relief& map);
/// Null on failure. Throws ReliefTooLarge.
ReliefPtr ReadRelief(kr::binary_file_reader& reader);

// A failed read leaves the outline or the list empty.
bool WritePolyline(kr::binary_file_writer& writer, const CPolyline2d& outline);
bool ReadPolyline(kr::binary_file_reader& reader, CPolyline2d& outline);
bool WritePolylines(kr::binary_file_writer& writer, const std::vector<CPolyline2d>& outlines);
bool ReadPolylines(kr::binary_file_reader& reader, std::vector<CPolyline2d>& outlines);

/// A null picture could not be read back, so writing one fails.
bool WriteImage(kr::binary_file_writer& writer, const QImage& image);
bool ReadImage(kr::binary_file_reader& reader, QImage& image);

template <typename... Doubles>
bool WriteDoubles(kr::binary_file_writer& writer, Doubles... values)
{
    return ((isWithinCoordinateRange(values) && writer.WriteDouble(values)) && ...);
}

template <typename... Doubles>
bool ReadDoubles(kr::binary_file_reader& reader, Doubles&... values)
{
    return ((reader.ReadDouble(values) && isWithinCoordinateRange(values)) && ...);
}

template <typename Enum>
bool WriteCode(kr::binary_file_writer& writer, Enum code)
{
    return writer.WriteInt(static_cast<int>(code));
}

/// Keeps a value that the enum does not name.
template <typename Enum>
bool ReadCode(kr::binary_file_reader& reader, Enum& code)
{
    int value = 0;
    if (!reader.ReadInt(value))
        return false;
    code = static_cast<Enum>(value);
    return true;
}

} // namespace art
