/*
 * Writes and reads height maps, outlines and pictures as binary data, each reader taking its
 * fields in the order in which the matching writer puts them. A height map is a marker, a width, a
 * height and the raw float samples; a list is a count and its items; a picture is an encoded image
 * inside a string. The first failure ends the work and shows in the result, except that a map with
 * too many cells makes its reader throw.
 */
#include "relief/ReliefPayload.h"

#include <QBuffer>
#include <QImage>

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

namespace art {
namespace {

constexpr int ReliefMarker = 9029;
constexpr const char* ImageFormat = "PNG";

static_assert(std::endian::native == std::endian::little, "samples are stored as they lie in memory");

/// Samples are read in pieces of this many, so that memory grows only with the data that has arrived.
constexpr std::size_t SamplesPerBlock = 64 * 1024;

/// Doubles the room as the samples arrive, but never beyond the count that the map needs.
void makeRoom(std::vector<float>& samples, std::size_t needed, std::size_t count)
{
    // For 150000 samples the room goes from 65536 to 131072 and then to 150000 instead of 262144.
    if (samples.capacity() < needed)
        samples.reserve(std::min(count, std::max(needed, 2 * samples.capacity())));
}

bool readSide(kr::binary_file_reader& reader, int& side)
{
    return reader.ReadInt(side) && side >= 0 && side <= relief::MaxSide;
}

bool isTooLarge(int width, int height)
{
    // The product is taken in 64 bits because that of two ints could overflow.
    return std::int64_t(width) * height > relief::MaxCells;
}

/// Reads a count and that many items; the list stays empty on failure.
template <typename Item, typename ReadItem>
bool readList(kr::binary_file_reader& reader, std::vector<Item>& list, ReadItem readItem)
{
    list.clear();
    int count = 0;
    if (!reader.ReadInt(count) || count < 0)
        return false;
    // The items gather in a local list, so a failure halfway leaves `list` cleared. No room is
    // reserved from `count`, which is unproven until the items have been read.
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        if (!readItem(items.emplace_back()))
            return false;
    }
    list = std::move(items);
    return true;
}

} // namespace

ReliefTooLarge::ReliefTooLarge(int width, int height)
    : std::runtime_error(fmt::format("The 3-D model holds a height map of {} by {} cells, more than any resolution "
                                     "makes, and was not read.",
                                     width, height))
{
}

bool WriteRelief(kr::binary_file_writer& writer, const relief& map)
{
    if (map.width() > relief::MaxSide || map.height() > relief::MaxSide || isTooLarge(map.width(), map.height()))
        return false;
    // All samples are checked before the marker goes out, so a refused map leaves nothing in the
    // stream.
    const std::span<const float> samples = map.samples();
    if (!std::ranges::all_of(samples, [](float sample) { return isWithinCoordinateRange(sample); }))
        return false;
    if (!writer.WriteInt(ReliefMarker) || !writer.WriteInt(map.width()) || !writer.WriteInt(map.height()))
        return false;
    return samples.empty() ||
           (writer.is_open() && writer.write(samples.size_bytes(), samples.data()) == samples.size_bytes());
}

ReliefPtr ReadRelief(kr::binary_file_reader& reader)
{
    int width = 0;
    int height = 0;
    // A side beyond the limit counts as damage and gives null; two acceptable sides with too large
    // a product throw below.
    if (!reader.ExpectInt(ReliefMarker) || !readSide(reader, width) || !readSide(reader, height))
        return nullptr;
    if (isTooLarge(width, height))
        throw ReliefTooLarge(width, height);

    const std::size_t count = std::size_t(width) * height;
    std::vector<float> samples;
    // Each piece is checked as soon as it is read, so bad data stops the loop before more memory
    // is taken. A map without cells skips the loop and still gives a map, not null.
    while (samples.size() < count) {
        const std::size_t start = samples.size();
        const std::size_t piece = std::min(count - start, SamplesPerBlock);
        makeRoom(samples, start + piece, count);
        samples.resize(start + piece);
        const std::size_t bytes = piece * sizeof(float);
        if (!reader.is_open() || reader.read(bytes, samples.data() + start) != bytes ||
            !std::all_of(samples.begin() + start, samples.end(),
                         [](float sample) { return isWithinCoordinateRange(sample); }))
            return nullptr;
    }
    return std::make_shared<relief>(width, height, std::move(samples));
}

bool WritePolyline(kr::binary_file_writer& writer, const CPolyline2d& outline)
{
    // A point that is refused leaves the count and the earlier points already written.
    return writer.WriteInt(outline.Size()) &&
           std::ranges::all_of(outline, [&](const Point2d& p) { return WriteDoubles(writer, p.x, p.y); });
}

bool ReadPolyline(kr::binary_file_reader& reader, CPolyline2d& outline)
{
    return readList(reader, outline.Points(), [&](Point2d& p) { return ReadDoubles(reader, p.x, p.y); });
}

bool WritePolylines(kr::binary_file_writer& writer, const std::vector<CPolyline2d>& outlines)
{
    return writer.WriteInt(static_cast<int>(outlines.size())) &&
           std::ranges::all_of(outlines, [&](const CPolyline2d& outline) { return WritePolyline(writer, outline); });
}

bool ReadPolylines(kr::binary_file_reader& reader, std::vector<CPolyline2d>& outlines)
{
    return readList(reader, outlines, [&](CPolyline2d& outline) { return ReadPolyline(reader, outline); });
}

bool WriteImage(kr::binary_file_writer& writer, const QImage& image)
{
    QBuffer buffer;
    // The picture is encoded in memory first, so a failed encoding writes nothing.
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, ImageFormat) &&
           writer.WriteString(buffer.data().toStdString());
}

bool ReadImage(kr::binary_file_reader& reader, QImage& image)
{
    std::string bytes;
    if (!reader.ReadString(bytes))
        return false;
    // Bytes that do not decode make a null picture, which replaces `image`; when the string itself
    // cannot be read, `image` keeps its value.
    image = QImage::fromData(QByteArray::fromStdString(bytes), ImageFormat);
    return !image.isNull();
}

} // namespace art
