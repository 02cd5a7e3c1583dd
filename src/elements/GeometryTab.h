#pragma once

#include "geometry/Point2d.h"

#include <vector>

class QJsonObject;
class QTransform;
class path;

/// A holding tab on an element's outline.
struct GeometryTab {
    double u = 0.0; ///< carried unchanged through edits and files
    int index = 0;  ///< the sub-outline that it belongs to, as ElementGeometry::polyline counts them
    Point2d pos;
};

using GeometryTabs = std::vector<GeometryTab>;

/// Sets the key "tabs" of `json`.
void tabsToJson(QJsonObject& json, const GeometryTabs& tabs);
/// False, leaving `out` alone, when one of the keys "u", "index" and "pos" is missing.
bool tabFromJson(const QJsonObject& json, GeometryTab& out);
/// Replaces `out` by the readable entries of the key "tabs".
void tabsFromJson(const QJsonObject& json, GeometryTabs& out);
GeometryTabs tabsFromJson(const QJsonObject& json);

/// Snaps the tabs onto the outline and drops those farther than 0.25 mm from it.
void fitTabs(const path& outline, GeometryTabs& tabs);
/// As fitTabs; each tab goes to the first outline in reach. Without outlines the tabs stay as they are.
void fitTabsToPaths(const std::vector<path>& outlines, GeometryTabs& tabs);
/// Moves tabs to an edited outline, keeping each at the same fraction of the outline's length.
void remapTabs(const path& oldOutline, const path& newOutline, GeometryTabs& tabs);
GeometryTabs transformTabs(const QTransform& t, const GeometryTabs& tabs);
