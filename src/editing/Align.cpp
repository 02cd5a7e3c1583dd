/*
 * Elements are moved in whole units, so that a group keeps its inner arrangement. The makers split
 * the elements into units with their bounding rectangles, give units an offset, and let
 * translateUnits turn the offsets into one action. Aligning takes the offset from a reference
 * rectangle, spacing from the centres of the two outermost units.
 */
#include "editing/Align.h"

#include "document/GeometryActions.h"

#include <algorithm>
#include <cmath>

namespace {

/// What rounding leaves of the offset of a unit that is in place.
constexpr double NegligibleOffset = 1e-9;

// An offset left at zero means that the unit stays, which spaceEvenly relies on for its two ends.
struct Unit {
    ElementList elements;
    QRectF rect;
    QPointF offset{};
};

std::vector<Unit> unitsOf(const ElementList& elements)
{
    std::vector<ElementList> lists;
    splitByGroup(elements, lists);
    std::vector<Unit> units;
    for (const ElementList& list : lists)
        units.push_back({list, elementsBoundingRect(list)});
    return units;
}

UndoActionPtr translateUnits(const std::vector<Unit>& units)
{
    ElementList elements;
    std::vector<ElementGeometryPtr> geometries;
    for (const Unit& unit : units) {
        // Skipping here keeps both lists parallel: geometry i must belong to element i.
        if (unit.offset.manhattanLength() <= NegligibleOffset)
            continue;
        elements.append(unit.elements);
        for (const DocElementExPtr& element : unit.elements)
            geometries.push_back(element->geometry()->translated(unit.offset));
    }
    return DocActions::replaceGeometry(elements, geometries);
}

UndoActionPtr alignUnits(std::vector<Unit> units, const QRectF& reference, ALIGNMENT_TYPE alignment)
{
    for (Unit& unit : units)
        unit.offset = alignOffset(reference, unit.rect, alignment);
    return translateUnits(units);
}

} // namespace

QPointF alignOffset(const QRectF& reference, const QRectF& unit, ALIGNMENT_TYPE alignment)
{
    // QRectF calls the smaller y its top.
    const QPointF toCenter = reference.center() - unit.center();
    // With a reference from x = 0 to 100 and a unit from 20 to 50, ALIGN_RIGHT gives 50 and
    // OUTSIDE_RIGHT gives 80, which puts the unit at 100 to 130.
    switch (alignment) {
    case ALIGNMENT_TYPE::HORIZONTAL_CENTER:
        return {toCenter.x(), 0.0};
    case ALIGNMENT_TYPE::VERTICAL_CENTER:
        return {0.0, toCenter.y()};
    case ALIGNMENT_TYPE::ALIGN_CENTER:
        return toCenter;
    case ALIGNMENT_TYPE::ALIGN_RIGHT:
        return {reference.right() - unit.right(), 0.0};
    case ALIGNMENT_TYPE::ALIGN_LEFT:
        return {reference.left() - unit.left(), 0.0};
    case ALIGNMENT_TYPE::ALIGN_TOP:
        return {0.0, reference.bottom() - unit.bottom()};
    case ALIGNMENT_TYPE::ALIGN_BOTTOM:
        return {0.0, reference.top() - unit.top()};
    case ALIGNMENT_TYPE::OUTSIDE_LEFT:
        return {reference.left() - unit.right(), 0.0};
    case ALIGNMENT_TYPE::OUTSIDE_RIGHT:
        return {reference.right() - unit.left(), 0.0};
    case ALIGNMENT_TYPE::OUTSIDE_TOP:
        return {0.0, reference.bottom() - unit.top()};
    case ALIGNMENT_TYPE::OUTSIDE_BOTTOM:
        return {0.0, reference.top() - unit.bottom()};
    }
    return {};
}

UndoActionPtr alignToRect(const ElementList& elements, const QRectF& reference, ALIGNMENT_TYPE alignment)
{
    return alignUnits(unitsOf(elements), reference, alignment);
}

UndoActionPtr alignToLast(const ElementList& elements, ALIGNMENT_TYPE alignment)
{
    std::vector<Unit> units = unitsOf(elements);
    if (units.size() < 2)
        return nullptr;
    const auto last =
        std::ranges::find_if(units, [&](const Unit& unit) { return unit.elements.contains(elements.last()); });
    // Copied, because erase() invalidates the iterator. The reference unit is taken out so that it
    // cannot be moved.
    const QRectF reference = last->rect;
    units.erase(last);
    return alignUnits(std::move(units), reference, alignment);
}

UndoActionPtr spaceEvenly(const ElementList& elements, Qt::Orientation direction)
{
    std::vector<Unit> units = unitsOf(elements);
    // Two units are both outermost, which leaves none to move.
    if (units.size() < 3)
        return nullptr;

    const QPointF axis = direction == Qt::Horizontal ? QPointF(1.0, 0.0) : QPointF(0.0, 1.0);
    const auto position = [&](const Unit& unit) { return QPointF::dotProduct(unit.rect.center(), axis); };
    // Sorting by centre makes the outermost units the first and last; units with equal centres
    // keep their order.
    std::ranges::stable_sort(units, {}, position);

    const std::size_t steps = units.size() - 1;
    // Centres at 0, 10 and 100 give k = 1 a share of 0.5 and a target of 50, so the middle unit
    // moves by 40. Only the coordinate along the axis changes.
    for (std::size_t k = 1; k < steps; ++k) {
        const double share = static_cast<double>(k) / static_cast<double>(steps);
        const double target = std::lerp(position(units.front()), position(units.back()), share);
        units[k].offset = axis * (target - position(units[k]));
    }
    return translateUnits(units);
}

qsizetype unitCount(const ElementList& elements)
{
    return std::ssize(unitsOf(elements));
}
