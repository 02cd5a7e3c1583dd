#include "editing/Fillet.h"

#include "editing/Outlines.h"
#include "elements/PathGeometry.h"

#include <cmath>

namespace {

/// Sides whose directions differ by a smaller sine lie on one line, but for rounding.
constexpr double SmallestTurn = 1e-9;
/// Lets a fillet use up a whole side despite rounding; in millimetres.
constexpr double SideSlack = 1e-9;

/// The outline with its closing segment as a node, even where a file left that out.
path outlineOf(const ElementGeometry& geometry)
{
    path outline = geometry.firstPath();
    if (outline.isClosed() && outline.endPoint() != outline.startPoint()) {
        outline.removeClose();
        outline.close();
    }
    return outline;
}

bool isStraightSegment(const path& outline, int index)
{
    return outline.at(index).type != path::NodeType::CubicTo || outline.isStraight(index);
}

std::optional<Fillet> filletAt(const path& outline, int node, double radius)
{
    int next = node;
    if (!outline.nextNode(next) || !isStraightSegment(outline, node) || !isStraightSegment(outline, next))
        return std::nullopt;
    return computeFillet(outline.at(node - 1).end, outline.at(node).end, outline.at(next).end, radius);
}

void appendFillet(path& outline, const Fillet& fillet)
{
    outline.lineTo(fillet.from);
    outline.arcTo(fillet.to, fillet.radius, fillet.turn, path::Arc::Small);
    // A sweep close to a quarter turn is drawn as exactly that, and so ends a little off the side.
    path::node& end = outline.last();
    end.control2 += fillet.to - end.end;
    end.end = fillet.to;
}

void moveStartToEnd(path& closedOutline)
{
    const Point2d seam = closedOutline.endPoint();
    for (path::node* node : {&closedOutline[0], &closedOutline.last()})
        node->control1 = node->control2 = node->end = seam;
}

} // namespace

std::optional<Fillet> computeFillet(const Point2d& before, const Point2d& corner, const Point2d& after, double radius)
{
    Point2d back = before - corner;
    Point2d ahead = after - corner;
    const double shorterSide = std::min(back.Length(), ahead.Length());
    if (!back.Normalize() || !ahead.Normalize())
        return std::nullopt;

    const double sine = back.Cross(ahead);
    const double setback = radius * (1.0 + back.Dot(ahead)) / std::abs(sine);
    if (!(std::abs(sine) > SmallestTurn && setback <= shorterSide + SideSlack))
        return std::nullopt;
    return Fillet{corner + back * setback, corner + ahead * setback, radius,
                  sine > 0.0 ? path::Turn::Clockwise : path::Turn::CounterClockwise};
}

ElementGeometryPtr FilletCandidate::geometry() const
{
    const path outline = outlineOf(*original);
    path rounded;
    int arcEnd = 0;
    for (int index = 0; index < outline.size(); ++index) {
        if (index == node) {
            appendFillet(rounded, fillet);
            arcEnd = static_cast<int>(rounded.size()) - 1;
        } else {
            rounded.appendNode(outline.at(index));
        }
    }
    if (rounded.isClosed())
        moveStartToEnd(rounded);

    // The old handles of the shortened side may now lie behind its start.
    int nextSide = arcEnd;
    rounded.nextNode(nextSide);
    rounded.makeStraight(nextSide);
    for (int index = node; index <= arcEnd; ++index)
        rounded.updateSmooth(index);
    return PathGeometry::create(rounded, original->tabs());
}

std::vector<FilletCandidate> findFilletCandidates(const ElementList& elements, double radius)
{
    std::vector<FilletCandidate> candidates;
    for (const DocElementExPtr& element : withoutText(elements)) {
        const path outline = outlineOf(*element->geometry());
        // The start of a closed outline is found as its last node.
        for (int node = 1; node < outline.drawingNodeCount(); ++node) {
            if (const auto fillet = filletAt(outline, node, radius))
                candidates.push_back({element, element->geometry(), node, outline.at(node).end, *fillet});
        }
    }
    return candidates;
}
