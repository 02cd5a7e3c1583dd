#pragma once

// From the meshes and lines of the model to what the renderer draws.

#include "scenegraph/Geometry.h"
#include "simulation/SimulationData.h"

/// A stock or relief mesh, turned to face upwards. Null for a null or empty mesh.
sg::GeometryPtr surfaceGeometry(const tri_vec_ptr& mesh);
/// The cutter with its tip at `location`. Null for a null or empty mesh.
sg::GeometryPtr cutterGeometry(const tri_vec_ptr& mesh, const Pointf& location);

/// Geometries, each with the mesh or polyline that it was made from.
struct GeometrySet {
    struct Entry {
        std::weak_ptr<const void> source;
        sg::GeometryPtr geometry; ///< Null when there is nothing to draw.
    };

    std::vector<Entry> entries;
    kr::Bounds box;
    int built = 0; ///< How many were not taken over from the set before.
};

/// A snapshot of the simulation, ready to be drawn.
struct SimulationPicture {
    SimulationPicture() = default;
    /// Builds only what `previous` does not have, so that the renderer keeps its buffers for the rest.
    SimulationPicture(const SimulationData& data, const SimulationPicture& previous);

    GeometrySet tiles;
    GeometrySet cutLines;
    GeometrySet rapidLines;
    double stockTop = 0.0;
};
