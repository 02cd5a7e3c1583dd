/*
 * Rounds corners by offsetting outlines inwards and outwards, fits curves to the result and wraps
 * it in an undo action. smoothElements computes geometries in parallel without altering the
 * elements, and createSmoothAction later turns its entries into one edit. Each outline passes
 * through roundCorners, then a union of the pieces, and a second rounding if the union changed
 * their number. An entry with no geometries is a valid result, meaning that nothing survived the
 * shrinking.
 */
#include "editing/Smooth.h"

#include "document/DocActions.h"
#include "editing/CurveRefit.h"
#include "editing/Offset.h"
#include "elements/PathGeometry.h"
#include "foundation/ThreadPool.h"
#include "geometry/Booleans.h"

#include <algorithm>
#include <iterator>

namespace {

using Polylines = std::vector<CPolyline2d>;

constexpr double FitTolerance = 0.01;

/// An opening rounds the convex corners, and the closing that follows it the concave ones.
Polylines roundCorners(const Polylines& outlines, double radius)
{
    Polylines rounded;
    // The three offsets add up to zero, so straight edges return to their place. With a radius of
    // 5 they are -5, +10 and -5. An outline that the first step splits goes on as several cores,
    // each handled separately, and one that vanishes there adds nothing.
    for (const CPolyline2d& core : offsetEach(outlines, {.distance = -radius})) {
        // Growing can close a narrow mouth. What lies behind it is then a hole, and has to shrink back as one.
        const Polylines grown = offsetRegion({core}, {.distance = 2.0 * radius});
        std::ranges::move(offsetRegion(grown, {.distance = -radius}), std::back_inserter(rounded));
    }
    return rounded;
}

Polylines uniteAll(const Polylines& outlines)
{
    // A single outline has nothing to overlap with, so it avoids the conversion to Clipper's
    // integer coordinates and back.
    if (outlines.size() < 2)
        return outlines;
    ClipperLib::Paths paths;
    for (const CPolyline2d& outline : outlines)
        paths.push_back(kr::ToUnorientedPath(outline, kr::Rounding::Nearest));
    return kr::FromClipperPaths(kr::UnionAll(paths, kr::NonZero));
}

Polylines smoothOutline(const CPolyline2d& outline, double radius)
{
    const Polylines pieces = roundCorners({outline}, radius);
    // The count tells whether pieces have merged: three pieces that unite into two are rounded
    // again, while three that stay three are returned as they are.
    const Polylines united = uniteAll(pieces);
    // Pieces that have merged meet in new corners.
    return united.size() == pieces.size() ? united : roundCorners(united, radius);
}

std::vector<ElementGeometryPtr> smoothGeometry(const ElementGeometry& geometry, double radius)
{
    Polylines outlines;
    geometry.appendPolylines(outlines);

    std::vector<ElementGeometryPtr> results;
    for (const CPolyline2d& outline : outlines) {
        // The offsets yield polylines, so curves are fitted to them again, and the tabs of the
        // source geometry go to every result.
        for (const CPolyline2d& smoothed : smoothOutline(outline, radius))
            results.push_back(PathGeometry::create(fitPolylineToPath(smoothed, FitTolerance), geometry.tabs()));
    }
    return results;
}

} // namespace

std::vector<SmoothEntry> smoothElements(const ElementList& elements, double radius)
{
    std::vector<SmoothEntry> entries;
    std::vector<ElementGeometryPtr> originals;
    for (const DocElementExPtr& element : elements) {
        entries.push_back({element, {}});
        originals.push_back(element->geometry());
    }
    // The entries are all in place before the work starts, and each index writes only to its own
    // entry, so the vector never grows under the workers and needs no lock.
    kr::run_parallel(static_cast<int>(entries.size()), [&](int first, int end) {
        for (int i = first; i < end; ++i)
            entries[i].geometries = smoothGeometry(*originals[i], radius);
    });
    return entries;
}

UndoActionPtr createSmoothAction(const CADDoc* doc, const std::vector<SmoothEntry>& entries,
                                 SmoothedOriginals originals)
{
    QList<UndoActionPtr> actions;
    std::vector<ElementGeometryPtr> added;
    for (const auto& [element, geometries] : entries) {
        // Kept originals need just one action that adds all results, so they are gathered first.
        // Replacing needs an action per element, and an empty result is passed over because it
        // would leave the element without geometry.
        if (originals == SmoothedOriginals::Keep)
            added.insert(added.end(), geometries.begin(), geometries.end());
        else if (!geometries.empty())
            actions.append(createReplaceGeometryAction(element, geometries));
    }
    if (originals == SmoothedOriginals::Keep)
        actions.append(DocActions::addGeometries(doc, added, SelectionChange::SelectAdded));
    if (actions.isEmpty())
        return nullptr;

    const UndoActionPtr action = CreateUndo("Fillet All", actions);
    action->tag = "Smooth";
    return action;
}
