#pragma once

#include "relief/ModelShape.h"

class vlArtDoc;

namespace art {
class ArtDocComposite;
}
namespace kr {
class progress;
}

/// A kind that builds a height map of its own on the document's grid.
class RasterShape : public ModelShape {
public:
    /// Builds the own map unless the parameters are those of the last build. It only reads the
    /// document, and may run on any thread. `progress` may be null.
    bool rebuildRelief(const vlArtDoc& document, const std::shared_ptr<kr::progress>& progress = {});
    /// How the component has been moved, turned and resized since its map was built, which building it anew undoes.
    /// It takes a build to find out, and is the identity when it was resized and the grid has changed as well.
    mat3 handPlacement(const vlArtDoc& document) const;

protected:
    explicit RasterShape(const std::string& name);
    /// A copy builds anew, since the grid may have changed in the meantime.
    RasterShape(const RasterShape& other) : ModelShape(other) {}

    /// The kind's heights, laid out on the composite's grid.
    virtual art::ReliefPtr buildRelief(const art::ArtDocComposite& composite) const = 0;
    void forgetBuild() { m_lastHash = 0; }

private:
    /// A copy as it would be built there.
    art::ComponentPtr builtOn(const art::ArtDocComposite& composite) const;

    std::uint64_t m_lastHash = 0;
};
