/*
 * Loads a binary STL record by record, and for each one adds a facet, leaves it out or stops the
 * read. Damage to a vertex ends the read, whereas a degenerate facet is skipped and a bad normal
 * is computed anew. The stored count is held against the limit first and then against the data
 * from both sides: a missing record and a surplus one are both errors.
 */
#include "relief/StlReader.h"

#include "foundation/Str.h"
#include "geometry/Bounds.h"
#include "geometry/ClipperPaths.h"
#include "geometry/Trianglef.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace {

constexpr std::size_t CountOffset = 80;
constexpr std::size_t HeaderSize = CountOffset + sizeof(std::uint32_t);
// Twelve floats take 48 bytes; the 2 bytes after them are read with the record but not used.
constexpr std::size_t RecordSize = 50;

using Record = std::array<unsigned char, RecordSize>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool readAll(std::FILE* file, std::span<unsigned char> bytes)
{
    // The span is read as one item, so a partial read counts as a failure.
    return std::fread(bytes.data(), bytes.size(), 1, file) == 1;
}

bool isText(unsigned char byte)
{
    return (byte >= ' ' && byte <= '~') || (byte >= '\t' && byte <= '\r');
}

/// A record holds the normal and then the three vertices.
Pointf pointAt(const Record& record, std::size_t index)
{
    const auto coordinate = [&](std::size_t axis) {
        return qFromLittleEndian<float>(record.data() + (3 * index + axis) * sizeof(float));
    };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

/// Why the vertices of a record cannot be used as they stand; null when they can.
const char* damageOf(const Record& record)
{
    for (std::size_t vertex = 1; vertex <= 3; ++vertex) {
        const Point point = pointAt(record, vertex);
        // Has to come before the range check, since comparisons with NaN are false and would let
        // it pass.
        if (!point.IsFinite())
            return "Error in face data: a coordinate is not a number.";
        if (std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)}) > kr::MaxCoordinate)
            return "Error in face data: a coordinate is out of range.";
    }
    return nullptr;
}

std::optional<CFace> faceOf(const Record& record)
{
    CFace face{pointAt(record, 1), pointAt(record, 2), pointAt(record, 3), {}};
    if (!face.isUsable())
        return std::nullopt;

    Point normal = pointAt(record, 0);
    if (!normal.IsFinite() || !normal.Normalize()) {
        // Follows the vertex order: (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0, 0, 1), so the normal
        // points to where the vertices run counter-clockwise.
        normal = (Point(face.vertex3) - face.vertex2).Cross(Point(face.vertex1) - face.vertex2);
        if (!normal.Normalize())
            return std::nullopt;
    }
    face.normal = Pointf(normal);
    return face;
}

/// A facet smaller than the points that the geometry kernel tells apart, yet not a point.
bool isTiny(const Record& record)
{
    const Pointf a = pointAt(record, 1), b = pointAt(record, 2), c = pointAt(record, 3);
    const double longest = std::max({a.Distance(b), b.Distance(c), c.Distance(a)});
    return longest > 0.0 && longest < kr::PointTolerance;
}

} // namespace

bool CFace::isUsable() const
{
    return Point(vertex1).IsFinite() && Point(vertex2).IsFinite() && Point(vertex3).IsFinite() &&
           Trianglef{{vertex1, vertex2, vertex3}}.IsValid();
}

StlReadResult readBinaryStl(const std::wstring& path, std::vector<CFace>& faces, std::uint32_t facetLimit)
{
    faces.clear();
    const std::unique_ptr<std::FILE, FileCloser> file(fopenWide(path, "rb"));
    if (!file)
        return {"Cannot open file for read."};

    std::array<unsigned char, HeaderSize> header{};
    if (!readAll(file.get(), header))
        return {.message = "Error in STL header.", .notBinary = true};
    const auto countBytes = std::span(header).subspan(CountOffset);
    const auto count = qFromLittleEndian<std::uint32_t>(countBytes.data());
    // Four text bytes make a count of at least 0x09090909, over 151 million, which is above the
    // limit that readStlForImport passes. A text file long enough for a header therefore ends
    // here, and the bytes tell it from a binary file with a large count.
    if (count >= facetLimit)
        return {.message = "Too many faces in file.", .notBinary = std::ranges::all_of(countBytes, isText)};

    try {
        const std::size_t fileSize = QFileInfo(QString::fromStdWString(path)).size();
        // A false count cannot reserve more than the file could hold: with 1000 counted in 5084
        // bytes, room is made for 101 facets, enough for the 100 present.
        faces.reserve(std::min<std::size_t>(count, fileSize / RecordSize));
    } catch (const std::bad_alloc&) {
        return {"Not enough memory could be allocated."};
    }

    StlReadResult read{.message = {}, .ok = true};
    kr::Bounds box;
    Record record{};
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!readAll(file.get(), record))
            return {"Error reading face data."};
        // Leaving such a facet out would leave a hole where the file was damaged, without a word.
        if (const char* damage = damageOf(record))
            return {damage};
        if (const std::optional<CFace> face = faceOf(record))
            faces.push_back(*face);
        else if (isTiny(record))
            ++read.tinyFacets;
        // Vertices of omitted facets are included too, so that a mesh of nothing but tiny facets
        // still has an extent to report.
        for (std::size_t vertex = 1; vertex <= 3; ++vertex)
            box.Include(pointAt(record, vertex));
    }
    // A count below the facets that the file holds would import a part of the mesh. Less than a facet is padding.
    if (readAll(file.get(), record))
        return {"The facet count does not match the length of the file."};
    if (box.IsValid())
        read.extent = std::max({box.Size().x, box.Size().y, box.Size().z});
    return read;
}
