#pragma once

#include "geometry/Point.h"
#include "relief/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ElementGeometry;
class QTransform;

namespace art {
struct ReliefGrid;
}

/// The base of the component kinds that a document stores and that commands edit.
class ModelShape : public art::Component {
public:
    /// Stored in files.
    enum class TypeCode : int { Heightmap = 1, Vector = 2, Stl = 3, Revolve = 5, Plane = 6, Cylinder = 7 };
    using Outlines = std::vector<std::shared_ptr<const ElementGeometry>>;

    using Component::Component;

    virtual TypeCode typeCode() const = 0;
    /// Covers the kind's own parameters, not the name, merge type or base height.
    virtual std::uint64_t parameterHash() const = 0;
    virtual bool write(kr::binary_file_writer& writer) const = 0;
    virtual bool read(kr::binary_file_reader& reader) = 0;
    /// The command that edits a component of this kind, given its id.
    virtual std::string editCommand() const { return "ShapeSelected"; }

    /// Closed paths, in millimetres, around the areas that reach `height` without the base height.
    virtual Outlines outlineVectors(double height, const art::ReliefGrid& grid) const;
    /// Traces the samples at or above `height`; `transform` maps samples to millimetres.
    static Outlines traceOutline(const art::relief& map, const QTransform& transform, double height);

protected:
    /// Places triangles, three corners each, and merges their surface into `target`.
    bool mergeTriangles(art::relief& target, double sampleSize, std::span<const Point> corners) const;
    /// The same for three indexes per triangle into a list of x, y, z.
    bool mergeTriangles(art::relief& target, double sampleSize, std::span<const int> indexes,
                        std::span<const float> vertices) const;

    /// The start of every kind's payload: its version and the common block.
    bool writeHeader(kr::binary_file_writer& writer) const;
    bool readHeader(kr::binary_file_reader& reader);
};
