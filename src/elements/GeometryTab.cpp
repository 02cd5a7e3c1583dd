/*
 * Stores tabs as JSON and keeps them on their outlines when those change. Fitting flattens the
 * outlines to polylines and snaps each tab to a close point or drops it; remapping measures how
 * far along the old outline a tab lies and takes the same fraction of the new one. Both recompute
 * only the position and carry the other fields over.
 */
#include "elements/GeometryTab.h"

#include "cad2d/path.h"
#include "elements/JsonValues.h"
#include "elements/Transforms.h"

#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr double FlatteningTolerance = 0.025;
/// How far from an outline a tab may lie and still belong to it, in mm.
constexpr double reach = 0.25;

// The order of the outlines decides, not the distance: a tab 0.2 mm from the first and 0.1 mm from
// the second goes to the first.
std::optional<Point2d> firstPointInReach(const std::vector<CPolyline2d>& outlines, const Point2d& pos)
{
    for (const CPolyline2d& outline : outlines) {
        if (outline.Size() < 2)
            continue;
        const Point2d closest = outline.ClosestPoint(pos);
        if (closest.Distance(pos) <= reach)
            return closest;
    }
    return std::nullopt;
}

int truncatedToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since converting a double outside the range of int is undefined
    // behaviour. 1e12 gives the largest int, and 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

void tabsToJson(QJsonObject& json, const GeometryTabs& tabs)
{
    QJsonArray entries;
    for (const GeometryTab& tab : tabs)
        entries.append(QJsonObject{{"u", tab.u}, {"index", tab.index}, {"pos", pointToJson(tab.pos)}});
    json["tabs"] = entries;
}

bool tabFromJson(const QJsonObject& json, GeometryTab& out)
{
    if (!json.contains("u") || !json.contains("index") || !json.contains("pos"))
        return false;
    out = {json["u"].toDouble(), truncatedToInt(json["index"].toDouble()), pointFromJson(json["pos"].toArray())};
    return true;
}

void tabsFromJson(const QJsonObject& json, GeometryTabs& out)
{
    out = tabsFromJson(json);
}

GeometryTabs tabsFromJson(const QJsonObject& json)
{
    GeometryTabs tabs;
    const QJsonArray entries = json["tabs"].toArray();
    for (const QJsonValue entry : entries) {
        // An entry that is no object converts to an empty one, so it fails the test for the keys
        // and is skipped.
        if (GeometryTab tab; tabFromJson(entry.toObject(), tab))
            tabs.push_back(tab);
    }
    return tabs;
}

void fitTabs(const path& outline, GeometryTabs& tabs)
{
    // Spares copying and flattening the outline when there is nothing to fit.
    if (!tabs.empty())
        fitTabsToPaths({outline}, tabs);
}

void fitTabsToPaths(const std::vector<path>& outlines, GeometryTabs& tabs)
{
    if (tabs.empty() || outlines.empty())
        return;

    std::vector<CPolyline2d> polylines;
    for (const path& outline : outlines)
        polylines.push_back(outline.toPolyline(FlatteningTolerance));

    GeometryTabs kept;
    for (const GeometryTab& tab : tabs) {
        if (const auto pos = firstPointInReach(polylines, tab.pos))
            kept.push_back({tab.u, tab.index, *pos});
    }
    tabs = std::move(kept);
}

void remapTabs(const path& oldOutline, const path& newOutline, GeometryTabs& tabs)
{
    if (tabs.empty())
        return;

    const CPolyline2d from = oldOutline.toPolyline(FlatteningTolerance);
    const CPolyline2d to = newOutline.toPolyline(FlatteningTolerance);
    for (GeometryTab& tab : tabs) {
        Point2d nearest;
        double distance = 0.0;
        // A tab a quarter of the way along the old outline lands a quarter of the way along the
        // new one. Unlike fitting, this drops no tab, and the distance from the old outline is
        // ignored.
        tab.pos = to.PointAtFraction(from.Project(tab.pos, nearest, distance));
    }
}

GeometryTabs transformTabs(const QTransform& t, const GeometryTabs& tabs)
{
    GeometryTabs mapped = tabs;
    for (GeometryTab& tab : mapped)
        tab.pos = mapPoint(t, tab.pos);
    return mapped;
}
