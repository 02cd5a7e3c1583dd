#pragma once

#include "geometry/CPolyline2d.h"
#include "relief/SurfaceShape.h"

namespace kr {
class progress;
}

/// A surface of revolution, swept by a profile about an axis through its first point.
class RevolveShape : public SurfaceShape {
public:
    struct Parameters {
        CPolyline2d profile;
        double number = 0.0; ///< only stored and hashed
        /// True: a full spin about Z. False: half a turn about an axis parallel to X.
        bool spin = true;
        bool secondFlag = false; ///< only stored and hashed
    };

    RevolveShape();
    /// A copy shares the mesh, but its next build starts anew.
    RevolveShape(const RevolveShape& other);

    std::shared_ptr<art::Component> clone() const override;
    TypeCode typeCode() const override { return TypeCode::Revolve; }
    std::uint64_t parameterHash() const override;
    bool write(kr::binary_file_writer& writer) const override;
    bool read(kr::binary_file_reader& reader) override;
    std::string editCommand() const override { return "ModelSpin"; }
    Bounds2d localBounds() const override;

    const Parameters& parameters() const { return m_parameters; }
    /// Stores the values as they are and builds the mesh.
    void setParameters(Parameters parameters);
    /// Starts the profile at its left end, simplifies it and builds the mesh. A profile of fewer
    /// than two points is ignored.
    void setProfile(CPolyline2d profile);
    /// Builds the mesh if the parameters changed, which resets the placement. False when cancelled.
    bool buildMesh(const std::shared_ptr<kr::progress>& progress = {});

private:
    struct Mesh;

    bool doMerge(art::relief& composite, double sampleSize) override;

    Parameters m_parameters;
    std::uint64_t m_builtHash = 0;
    std::shared_ptr<const Mesh> m_mesh;
};
