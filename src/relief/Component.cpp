/*
 * Holds the identity, settings and own height map of one component and merges it into a composite.
 * Setters that alter the contribution end in parametersChanged(), which raises the stale flag, and
 * a successful merge lowers it; a new name only notifies. Derived kinds step in through hooks:
 * doMerge() may replace the merging of the own map, and the transform hooks may absorb a matrix
 * before it is stored. Ids come from a counter and a set of taken ids that are shared by the whole
 * process.
 */
#include "relief/Component.h"

#include "foundation/Log.h"
#include "relief/ReliefPayload.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace art {
namespace {

constexpr const char* BlockTag = "COMPONENT1";
constexpr int BlockVersion = 1;
/// Another stored code for MergeType::Equal.
constexpr auto StoredEqual = static_cast<MergeType>(4);
constexpr int TrimMargin = 5;

/// Numbers both ids and display names.
std::atomic<int> nextNumber = 1;

/// False when the id was taken already.
bool reserveId(const std::string& id)
{
    static std::mutex mutex;
    static std::unordered_set<std::string> taken;
    const std::scoped_lock lock(mutex);
    return taken.insert(id).second;
}

} // namespace

std::string makeComponentId()
{
    std::string id;
    // A number may already be taken by an id read from a file. If the file brought UUID-COMP-7 and
    // the counter stands at 7, the first try fails and the result is UUID-COMP-8.
    do {
        id = fmt::format("UUID-COMP-{}", nextNumber++);
    } while (!reserveId(id));
    return id;
}

Component::Component(const std::string& name) : m_id(makeComponentId())
{
    // The id has already drawn from the same counter, so the first component of a process can be
    // UUID-COMP-1 with the name "Component 2".
    m_properties.name = fmt::format("{} {}", name.empty() ? "Component" : name, nextNumber++);
}

std::shared_ptr<Component> Component::clone() const
{
    // Makes a plain Component, so a kind with data of its own has to override this.
    return std::make_shared<Component>(*this);
}

Bounds2d Component::bounds() const
{
    return transform().map(localBounds());
}

Bounds2d Component::localBounds() const
{
    return m_relief ? Bounds2d({0, 0}, Point2d(m_relief->width(), m_relief->height())) : Bounds2d();
}

void Component::setName(const std::string& name)
{
    if (name == m_properties.name)
        return;
    m_properties.name = name;
    onChanged();
}

void Component::setBaseHeight(double height)
{
    // Stores and compares in one step; setting the same value again causes no rebuild.
    if (std::exchange(m_properties.baseHeight, height) != height)
        parametersChanged();
}

void Component::setMergeType(MergeType type)
{
    if (std::exchange(m_properties.mergeType, type) != type)
        parametersChanged();
}

void Component::setEnabled(bool enabled)
{
    if (std::exchange(m_properties.enabled, enabled) != enabled)
        parametersChanged();
}

void Component::setTransform(mat3 placement)
{
    if (placement == m_properties.transform)
        return;
    // The hook must run before the matrix is stored, since it may change it. A kind that moves its
    // own geometry leaves the identity here; storing the original matrix would place the component
    // twice.
    onSetTransform(placement);
    m_properties.transform = placement;
    parametersChanged();
}

void Component::applyTransform(mat3 matrix)
{
    onApplyTransform(matrix);
    m_properties.transform = matrix * m_properties.transform;
    parametersChanged();
}

void Component::parametersChanged()
{
    m_stale = true;
    onChanged();
}

void Component::resetRelief()
{
    m_relief = std::make_shared<relief>(1, 1, 0.0f);
    m_properties.transform = {};
    parametersChanged();
}

void Component::setRelief(ConstReliefPtr map, double sampleSize)
{
    // The map must not be null. Cell indices become millimetres by this scale alone if trimming
    // yields nothing usable.
    m_properties.transform = mat3::scale(sampleSize);
    if (const auto [kept, column, row] = trimRelief(*map, TrimMargin); kept && kept->hasSamples()) {
        const double reduction = (1.0 - double(kept->samples().size()) / map->samples().size()) * 100.0;
        kr::LogInfo(fmt::format("Relief trim {}, {} -> {}, {}, {:.2f}% reduction", map->width(), map->height(),
                                kept->width(), kept->height(), reduction));
        // Puts back the offset that cropping removed. With 0.5 mm samples and a crop at column
        // 100, the map shifts by 50 mm, so its column 10 lies at 55 mm, as column 110 did before.
        m_properties.transform = mat3::translate(column * sampleSize, row * sampleSize) * m_properties.transform;
        map = kept;
    }
    m_relief = std::move(map);
    parametersChanged();
}

bool Component::doMerge(relief&, double)
{
    return false;
}

bool Component::merge(relief& composite, double sampleSize)
{
    if (!enabled())
        return true;
    // The kind's own merging goes first, and the own map is the fallback. When neither applies,
    // the return comes before the stale flag is cleared, so a component already marked stays
    // marked for the next rebuild.
    if (!doMerge(composite, sampleSize)) {
        if (!m_relief || !mergesOwnRelief())
            return false;
        applyRelief(composite, *m_relief, mergeType(), transform(), sampleSize, baseHeight());
    }
    m_stale = false;
    return true;
}

bool Component::writeCommon(kr::binary_file_writer& writer) const
{
    // The order is the file format and must match readCommon(). A component without a map fails
    // only after its settings have been written, so the caller has to discard the output on false.
    return writer.WriteTag(BlockTag) && writer.WriteInt(BlockVersion) && writer.WriteString(m_id) &&
           writer.WriteString(name()) && WriteDoubles(writer, baseHeight()) && WriteCode(writer, mergeType()) &&
           writer.WriteBool(enabled()) &&
           std::ranges::all_of(transform().m, [&](double value) { return WriteDoubles(writer, value); }) && m_relief &&
           WriteRelief(writer, *m_relief);
}

bool Component::readCommon(kr::binary_file_reader& reader)
{
    int version = 0;
    std::string storedId;
    if (!reader.ExpectTag(BlockTag) || !reader.ReadInt(version) || !reader.ReadString(storedId))
        return false;
    // Reserved before the new id is made, so that the two cannot be equal. An id that was taken
    // already does no harm here.
    reserveId(storedId);
    m_id = makeComponentId();

    ComponentProperties& p = m_properties;
    // The settings are read straight into the component, so a failure midway leaves some of them
    // replaced, while the own map changes only on success.
    const bool read = reader.ReadString(p.name) && ReadDoubles(reader, p.baseHeight) && ReadCode(reader, p.mergeType) &&
                      reader.ReadBool(p.enabled) &&
                      std::ranges::all_of(p.transform.m, [&](double& value) { return ReadDoubles(reader, value); });
    if (p.mergeType == StoredEqual)
        p.mergeType = MergeType::Equal;

    ReliefPtr map = read ? ReadRelief(reader) : nullptr;
    if (!map)
        return false;
    m_relief = std::move(map);
    return true;
}

} // namespace art
