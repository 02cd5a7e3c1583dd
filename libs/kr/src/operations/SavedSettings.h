#pragma once

// Helpers for the saved form of the operations.

#include <algorithm>

#include "foundation/Dimension.h"
#include "foundation/value_tree.h"

/// Reads settings from a map, and notes whether all were there. A failed read leaves its setting as it was.
class SettingsReader {
public:
    /// Whether a value of another scalar type may stand in.
    enum class Types { Converted, Exact };

    explicit SettingsReader(const kr::value_tree& tree) : tree(tree) {}

    void operator()(const char* key, bool& setting, Types types = Types::Converted);
    void operator()(const char* key, int& setting);
    void operator()(const char* key, unsigned& setting);
    void operator()(const char* key, double& setting, Types types = Types::Converted);
    /// The saved value is in millimetres.
    void operator()(const char* key, kr::Dimension& setting, Types types = Types::Converted);

    bool FoundAll() const { return foundAll; }

private:
    const kr::value_tree& tree;
    bool foundAll = true;
};

/// An angle of a surface, in degrees, kept between level and vertical.
inline double ClampSurfaceAngle(double degrees)
{
    return std::clamp(degrees, 0.0, 90.0);
}
