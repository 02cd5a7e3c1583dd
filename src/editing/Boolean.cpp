/*
 * Closed outlines are combined in three stages: the selection is split into units with the
 * reference in front, the chosen operation computes new geometries, and these are wrapped in an
 * undoable action. Smart weld works on single outlines so that untouched ones can keep their
 * curves. The other operations flatten each unit to Clipper paths, and union, intersect and
 * subtract treat the first operand differently from the rest. The document changes only when the
 * action runs.
 */
#include "editing/Boolean.h"

#include "document/CADDoc.h"
#include "document/ElementRemoval.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "geometry/Booleans.h"
#include "geometry/BoxIndex.h"
#include "geometry/clipper_poly.h"

#include <algorithm>
#include <span>

namespace {

using ClipperLib::Paths;
using Geometries = std::vector<ElementGeometryPtr>;
/// The closed outlines of each unit.
using Operands = std::vector<Paths>;

constexpr double SmartWeldFlattening = 0.01;

template <class T>
void appendAll(std::vector<T>& list, const std::vector<T>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

/// An outline inside another of the same element, such as a letter's counter, becomes a hole.
Paths makeBooleanShape(const ElementGeometry& geometry)
{
    Paths outlines;
    for (int i = 0; i < geometry.polylineCount(); ++i) {
        bool closed = false;
        const CPolyline2d polyline = geometry.polyline(i, closed);
        // Open polylines enclose no area and are left out.
        if (closed)
            outlines.push_back(kr::ToClipperPath(polyline));
    }
    // Under the even-odd rule, an area inside two outlines counts as outside, which makes the
    // inner one a hole. A single outline has nothing to nest in and skips this step.
    return geometry.polylineCount() == 1 ? outlines : kr::UnionAll(outlines, kr::EvenOdd);
}

Operands operandsOf(const BooleanUnits& units)
{
    Operands operands;
    for (const ElementList& unit : units) {
        // Each unit gets an operand, even one that stays empty, so the positions match those of
        // the units and the reference stays in front.
        operands.emplace_back();
        for (const DocElementExPtr& element : unit)
            appendAll(operands.back(), makeBooleanShape(*element->geometry()));
    }
    return operands;
}

Geometries toGeometries(const Paths& solution)
{
    Geometries geometries;
    for (const CPolyline2d& outline : kr::FromClipperPaths(solution))
        geometries.push_back(PathGeometry::fromPolyline(outline));
    return geometries;
}

Paths concatenated(std::span<const Paths> operands)
{
    Paths all;
    for (const Paths& operand : operands)
        appendAll(all, operand);
    return all;
}

/// Combines each later operand with the first, on its own.
Paths eachWithFirst(const Operands& operands, Paths (*combine)(const Paths&, const Paths&, kr::FillRule))
{
    // Needs at least one operand, and gives nothing for exactly one. Subtracting with A, B, C
    // yields B without A, followed by C without A; the partial results are not united with each
    // other.
    Paths solution;
    for (const Paths& operand : std::span(operands).subspan(1))
        appendAll(solution, combine(operand, operands.front(), kr::EvenOdd));
    return solution;
}

Geometries booleanUnion(const Operands& operands)
{
    return toGeometries(kr::Union(concatenated(std::span(operands).subspan(1)), operands.front()));
}

Geometries booleanIntersect(const Operands& operands)
{
    return toGeometries(eachWithFirst(operands, kr::Intersect));
}

Geometries booleanSubtract(const Operands& operands)
{
    return toGeometries(eachWithFirst(operands, kr::Subtract));
}

Geometries booleanWeld(const Operands& operands)
{
    // Giving all outlines the same direction makes nested ones add up instead of cancelling.
    // Inside a letter's counter the winding count becomes 2 rather than 0, so the positive rule
    // fills it.
    Paths all = concatenated(operands);
    for (ClipperLib::Path& outline : all)
        kr::OrientPath(outline, false);
    return toGeometries(kr::UnionAll(all, ClipperLib::pftPositive));
}

GeometryTabs tabsOf(const ElementList& elements)
{
    GeometryTabs tabs;
    for (const DocElementExPtr& element : elements)
        appendAll(tabs, element->geometry()->tabs());
    return tabs;
}

// Holds an outline twice: as curves, for the result if it stays alone, and flattened, for the
// crossing test and the union.
struct WeldOutline {
    explicit WeldOutline(const path& outline) : curves(outline)
    {
        const CPolyline2d polyline = outline.toPolyline(SmartWeldFlattening);
        polygon.AddContour(polyline, false);
        box = polyline.GetBounds();
    }

    bool crosses(const WeldOutline& other) const
    {
        // Containment does not count as crossing, so a circle wholly inside a square leaves both
        // outlines as they are.
        return polygon.Overlaps(other.polygon) && !Contains(polygon, other.polygon) &&
               !Contains(other.polygon, polygon);
    }

    path curves;
    kr::clipper_poly polygon;
    Bounds2d box;
    bool merged = false;
};

void markCrossing(std::vector<WeldOutline>& outlines)
{
    std::vector<Bounds2d> boxes;
    for (const WeldOutline& outline : outlines)
        boxes.push_back(outline.box);
    const kr::BoxIndex index(boxes);

    for (int i = 0; i < std::ssize(outlines); ++i) {
        // The box index narrows the candidates before the costly polygon test. Requiring k < i
        // tests a pair once and excludes an outline paired with itself. When both are already
        // merged, the test could change nothing. No record of who crosses whom is needed, because
        // all merged outlines go into one union.
        for (const int k : index.Overlapping(boxes[i])) {
            const bool undecided = k < i && !(outlines[i].merged && outlines[k].merged);
            if (undecided && outlines[i].crosses(outlines[k]))
                outlines[i].merged = outlines[k].merged = true;
        }
    }
}

Geometries booleanSmartWeld(const BooleanUnits& units)
{
    ElementList elements;
    for (const ElementList& unit : units)
        elements.append(unit);

    Geometries results;
    std::vector<WeldOutline> outlines;
    for (const DocElementExPtr& element : elements) {
        const std::vector<path> paths = element->geometry()->paths();
        for (const path& outline : paths) {
            if (outline.isClosed())
                outlines.emplace_back(outline);
            else if (paths.size() == 1)
                results.push_back(element->geometry());
        }
    }
    markCrossing(outlines);

    // Collected from all elements, since a contour of the union may stem from several of them.
    const GeometryTabs tabs = tabsOf(elements);
    kr::clipper_poly united;
    for (const WeldOutline& outline : outlines) {
        if (outline.merged)
            united = united.Union(outline.polygon);
        else
            results.push_back(PathGeometry::create(outline.curves, tabs));
    }
    // Merged outlines that lie apart come out of the common union as separate contours, each a
    // geometry of its own.
    for (int i = 0; i < united.NumContours(); ++i) {
        CPolyline2d contour;
        united.GetContour(i, contour);
        results.push_back(PathGeometry::create(path(contour), tabs));
    }
    return results;
}

} // namespace

bool hasClosedElement(const ElementList& unit)
{
    return std::ranges::any_of(unit, isClosedGeometry, &DocElementEx::geometry);
}

bool hasClosedOutline(const ElementList& unit)
{
    return std::ranges::any_of(unit, [](const DocElementExPtr& element) {
        return std::ranges::any_of(element->geometry()->paths(), &path::isClosed);
    });
}

BooleanUnits booleanUnits(const ElementList& selection)
{
    BooleanUnits units;
    splitByGroup(selection, units);
    std::erase_if(units, [](const ElementList& unit) { return !hasClosedElement(unit); });

    const auto holdsLast = [&](const ElementList& unit) { return unit.contains(selection.last()); };
    // A swap, not a rotation: [A, B, C] with the last selected element in C becomes [C, B, A]. If
    // that element's unit was dropped for having nothing closed, the order stays as it was.
    if (const auto reference = std::ranges::find_if(units, holdsLast); reference != units.end())
        std::iter_swap(units.begin(), reference);
    return units;
}

std::vector<ElementGeometryPtr> booleanResults(BooleanOperation operation, const BooleanUnits& units)
{
    if (units.empty())
        return {};
    switch (operation) {
    case BooleanOperation::Weld:
        return booleanWeld(operandsOf(units));
    case BooleanOperation::SmartWeld:
        return booleanSmartWeld(units);
    case BooleanOperation::Union:
        return booleanUnion(operandsOf(units));
    case BooleanOperation::Intersect:
        return booleanIntersect(operandsOf(units));
    case BooleanOperation::SubtractFirst:
        return booleanSubtract(operandsOf(units));
    case BooleanOperation::SubtractLast:
        // Reversing puts the last unit in front, where booleanSubtract expects the one to cut
        // with: [A, B, C] yields B without C, then A without C.
        return booleanSubtract(operandsOf({units.rbegin(), units.rend()}));
    }
    return {};
}

UndoActionPtr createBooleanAction(const CADDoc* doc, const ElementList& selection,
                                  const std::vector<ElementGeometryPtr>& results, BooleanOptions options)
{
    const GeometryTabs tabs = tabsOf(selection);
    ElementList created;
    // The elements are made once, here, so a redo adds the same ones again with the same ids. The
    // active layer is also read now, not when the action runs.
    for (const ElementGeometryPtr& result : results) {
        created.append(makeElement(newUuid(), result->withTabs(tabs)));
        created.last()->setLayer(doc->activeLayer());
    }
    if (options.groupOutput)
        assignNewGroup(created);

    // Keeping the originals is a removal of nothing, so apply and revert need no special case.
    const ElementRemoval removal(doc, options.keepOriginal ? ElementList() : selection);
    return CreateUndoRedo(
        "Boolean",
        [removal, created](CADDoc* document) {
            removal.apply(document);
            document->addElements(created);
            document->setSelection(created);
        },
        [removal, created, selection](CADDoc* document) {
            // Undo takes the steps of redo backwards: the results leave before the originals
            // return.
            document->removeElements(created);
            removal.revert(document);
            document->setSelection(selection);
        });
}
