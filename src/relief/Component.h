#pragma once

#include "geometry/Bounds2d.h"
#include "relief/ReliefMerge.h"
#include "relief/mat3.h"

#include <memory>
#include <string>
#include <vector>

namespace kr {
class binary_file_reader;
class binary_file_writer;
} // namespace kr

namespace art {

/// What every component has, whatever its kind.
struct ComponentProperties {
    std::string name;
    mat3 transform;          ///< samples of the own map to millimetres
    double baseHeight = 0.0; ///< added to every sample when merging
    MergeType mergeType = MergeType::Add;
    bool enabled = true;
};

/// One entry of the relief model: a height map placed on the stock, and the way it merges with the
/// components before it. The own map is never written to, so clones share it.
class Component {
public:
    /// The display name is `name` followed by a running number.
    explicit Component(const std::string& name = {});
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// An independent copy with the same id.
    virtual std::shared_ptr<Component> clone() const;
    /// The extent on the stock, in millimetres.
    virtual Bounds2d bounds() const;
    /// The extent before the placement is applied.
    virtual Bounds2d localBounds() const;

    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_properties.name; }
    const mat3& transform() const { return m_properties.transform; }
    double baseHeight() const { return m_properties.baseHeight; }
    MergeType mergeType() const { return m_properties.mergeType; }
    bool enabled() const { return m_properties.enabled; }
    const ComponentProperties& properties() const { return m_properties; }
    const ConstReliefPtr& ownRelief() const { return m_relief; }
    /// Whether the contribution changed since the last merge.
    bool isStale() const { return m_stale; }

    void setName(const std::string& name);
    void setBaseHeight(double height);
    void setMergeType(MergeType type);
    void setEnabled(bool enabled);
    void setTransform(mat3 placement);
    /// Applies `matrix` after the current placement.
    void applyTransform(mat3 matrix);
    void parametersChanged();

    /// Goes back to a 1 x 1 placeholder map and the identity placement.
    void resetRelief();
    /// Takes a map laid out on the composite grid, cropped to its content, as the own map.
    void setRelief(ConstReliefPtr map, double sampleSize);

    /// Merges into a composite; false when an enabled component had nothing to merge.
    bool merge(relief& composite, double sampleSize);

    bool writeCommon(kr::binary_file_writer& writer) const;
    /// The component gets a fresh id, not the stored one.
    bool readCommon(kr::binary_file_reader& reader);

protected:
    virtual void onChanged() {}
    /// Lets a kind write into the composite itself; false when it did not.
    virtual bool doMerge(relief& composite, double sampleSize);
    /// False for kinds whose own map is only a placeholder and must never be merged.
    virtual bool mergesOwnRelief() const { return true; }
    // A kind may take the matrix into its own geometry and leave the identity in its place.
    virtual void onSetTransform(mat3&) {}
    virtual void onApplyTransform(mat3&) {}

    /// Stores a placement without calling the hooks.
    void restoreTransform(const mat3& placement) { m_properties.transform = placement; }

private:
    std::string m_id;
    ConstReliefPtr m_relief;
    ComponentProperties m_properties;
    bool m_stale = false;
};

using ComponentPtr = std::shared_ptr<Component>;
using ComponentList = std::vector<ComponentPtr>;

/// An id that no component of this process has had, nor any read from a file. Thread-safe.
std::string makeComponentId();

} // namespace art
