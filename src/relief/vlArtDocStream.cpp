// The relief model stream: the grid, then the components in merge order. The composite is rebuilt after reading.

#include "relief/CylinderShape.h"
#include "relief/HeightmapShape.h"
#include "relief/PlaneShape.h"
#include "relief/ReliefPayload.h"
#include "relief/RevolveShape.h"
#include "relief/StlShape.h"
#include "relief/SyncedModelVector.h"
#include "relief/VectorShape.h"
#include "relief/vlArtDoc.h"

#include <algorithm>
#include <new>

namespace {

// `readModel` accepts this version alone.
constexpr int FormatVersion = 2;
// Stands before each component, so that the reader can tell where a broken stream ends.
constexpr const char* CheckpointTag = "COMPONENT_CHECKPOINT";

// The code comes from the stream and may match no enumerator, which gives null and fails the read.
// A new kind of shape needs a case here before it can be read back.
std::shared_ptr<ModelShape> makeShape(ModelShape::TypeCode code)
{
    switch (code) {
    case ModelShape::TypeCode::Heightmap:
        return std::make_shared<HeightmapShape>();
    case ModelShape::TypeCode::Vector:
        return std::make_shared<VectorShape>();
    case ModelShape::TypeCode::Stl:
        return std::make_shared<StlShape>();
    case ModelShape::TypeCode::Revolve:
        return std::make_shared<RevolveShape>();
    case ModelShape::TypeCode::Plane:
        return std::make_shared<PlaneShape>();
    case ModelShape::TypeCode::Cylinder:
        return std::make_shared<CylinderShape>();
    }
    return nullptr;
}

bool writeShape(kr::binary_file_writer& writer, const art::Component& component)
{
    // A component that is not a `ModelShape` has no type code to store, so it fails the whole
    // write.
    const auto* shape = dynamic_cast<const ModelShape*>(&component);
    return shape && writer.WriteTag(CheckpointTag) && art::WriteCode(writer, shape->typeCode()) && shape->write(writer);
}

/// Null on failure; `refusal` then names a reason beyond damage, if there is one.
std::shared_ptr<ModelShape> readShape(kr::binary_file_reader& reader, QString& refusal)
{
    try {
        ModelShape::TypeCode code{};
        // The code has to be read first, as it decides which class reads the rest. A shape that
        // fails partway is discarded.
        const std::shared_ptr<ModelShape> shape = art::ReadCode(reader, code) ? makeShape(code) : nullptr;
        return shape && shape->read(reader) ? shape : nullptr;
    } catch (const art::ReliefTooLarge& tooLarge) {
        refusal = QString::fromUtf8(tooLarge.what());
        return nullptr;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like damage, with `refusal` left as it was.
        return nullptr;
    }
}

bool writeGrid(kr::binary_file_writer& writer, const art::ReliefGrid& grid)
{
    // The order must match `readGrid`. `reserved` is carried along so that its value survives a
    // save and a load.
    return art::WriteDoubles(writer, grid.sampleSize, grid.reserved, grid.originX, grid.originY) &&
           writer.WriteInt(grid.countX) && writer.WriteInt(grid.countY);
}

bool readGrid(kr::binary_file_reader& reader, art::ReliefGrid& grid)
{
    // Validity is tested last, so a grid that was read in full can still be refused.
    return art::ReadDoubles(reader, grid.sampleSize, grid.reserved, grid.originX, grid.originY) &&
           reader.ReadInt(grid.countX) && reader.ReadInt(grid.countY) && grid.isValid();
}

/// A preset that we do not know sizes a grid as the lowest does.
bool readPreset(kr::binary_file_reader& reader, art::DocResolution& preset)
{
    if (!art::ReadCode(reader, preset))
        return false;
    // The comparison relies on these two being the lowest and highest presets.
    if (preset < art::DocResolution::OneMillion || preset > art::DocResolution::FiftyMillion)
        preset = art::DocResolution::OneMillion;
    return true;
}

} // namespace

bool vlArtDoc::writeModel(kr::binary_file_writer& writer) const
{
    const ComponentList list = components();
    // The count goes ahead of the components, and the first failure stops the writing.
    return writer.WriteInt(FormatVersion) && art::WriteCode(writer, m_resolution) &&
           writeGrid(writer, m_composite.grid()) && writer.WriteInt(static_cast<int>(list.size())) &&
           std::ranges::all_of(list, [&](const ComponentPtr& component) { return writeShape(writer, *component); });
}

bool vlArtDoc::readModel(kr::binary_file_reader& reader, QString* refusal)
{
    // Starts at the accepted version, so a failed read that leaves it untouched is not taken for a
    // foreign one. It goes on as a stream without a header.
    int version = FormatVersion;
    const bool hasVersion = reader.ReadInt(version);
    if (version != FormatVersion)
        return false;

    art::ReliefGrid grid;
    int count = 0;
    // The chain stops at the first failure. If that comes before the count, `count` is still 0 and
    // the loop below reads nothing.
    const bool hasHeader =
        hasVersion && readPreset(reader, m_resolution) && readGrid(reader, grid) && reader.ReadInt(count);

    ComponentList list;
    // If the count is 5 and the stream breaks off after 3, those 3 are kept and the result is
    // false. A negative count reads nothing and can never equal the size, so it is incomplete too.
    while (std::ssize(list) < count && reader.ExpectTag(CheckpointTag)) {
        QString why;
        list.push_back(readShape(reader, why));
        // The components gather in a local list, so returning here leaves the document's own list
        // alone.
        if (!list.back()) {
            if (refusal)
                *refusal = why;
            return false;
        }
    }

    const bool complete = hasHeader && std::ssize(list) == count;
    // Set before `modelReplaced`, whose rebuild takes its grid from the composite. An incomplete
    // stream keeps the grid already there.
    if (complete)
        m_composite.setGrid(grid);
    m_components->setItems(std::move(list));
    modelReplaced();
    return complete;
}
