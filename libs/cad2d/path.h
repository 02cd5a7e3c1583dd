#pragma once

#include "geometry/Bounds.h"
#include "geometry/CPolyline2d.h"
#include "geometry/Point2d.h"

#include <QList>
#include <QPointF>

#include <cstdint>
#include <vector>

class QPainterPath;
class QPolygonF;
class QString;
class QTransform;
struct PathSegments;

/// The outline of a design element: a start point, straight and cubic segments and an optional closing mark, in
/// millimetres. An implicitly shared value: copies are cheap and may be handed to other threads.
///
/// In a closed path of n nodes, node n-1 is the closing mark and node n-2 ends on node 0; the two stand for one
/// point. Nothing here throws, and only the plain accessors need a valid index.
class path {
public:
    /// The values are stored in documents.
    enum class NodeType : std::int32_t {
        MoveTo = 0,
        LineTo = 1,
        Reserved = 2, ///< never created here; drawn as a straight segment
        CubicTo = 3,
        Close = 4,
    };

    /// How the editor keeps the two handles of a node. The values are stored in documents.
    enum class Smooth : std::int32_t {
        Sharp = 0,     ///< both on the node's point
        Cusp = 1,      ///< independent
        Aligned = 2,   ///< on one line, each with its own length
        Symmetric = 3, ///< mirror images of each other
    };

    /// One of a segment's control points: `control1` or `control2`.
    enum class Handle { First, Second };

    /// The direction of an arc, with the y axis up.
    enum class Turn { CounterClockwise, Clockwise };

    /// Which of the two arcs of one radius and direction between two points.
    enum class Arc { Small, Large };

    /// The segment from the previous node's `end` to this one's.
    struct node {
        Point2d control1; ///< the handle that leaves the previous node
        Point2d control2; ///< the handle that arrives at this node
        Point2d end;
        NodeType type = NodeType::MoveTo;
        Smooth smooth = Smooth::Symmetric;
        bool selected = false;

        bool isClose() const { return type == NodeType::Close; }
        bool isDrawing() const { return type != NodeType::MoveTo && type != NodeType::Close; }
    };

    path() = default;
    /// Straight segments through the points, closed when the ends lie within 0.001 mm.
    explicit path(const CPolyline2d& polyline);
    /// As the constructor from a polyline.
    static path fromPolygon(const QPolygonF& polygon);

    // Access

    qsizetype size() const { return nodes.size(); }
    bool isEmpty() const { return nodes.isEmpty(); }
    bool isClosed() const { return !nodes.isEmpty() && nodes.last().isClose(); }
    /// The number of nodes without the closing mark.
    int drawingNodeCount() const { return count() - (isClosed() ? 1 : 0); }
    const node& at(qsizetype index) const { return nodes.at(index); }
    const node& operator[](qsizetype index) const { return nodes.at(index); }
    node& operator[](qsizetype index) { return nodes[index]; }
    const node& last() const { return nodes.last(); }
    node& last() { return nodes.last(); }
    node* data() { return nodes.data(); }
    QList<node>::const_iterator begin() const { return nodes.cbegin(); }
    QList<node>::const_iterator end() const { return nodes.cend(); }
    /// The origin for an empty path.
    Point2d startPoint() const;
    /// The end of the last drawing node; the origin for an empty path.
    Point2d endPoint() const;
    void clear() { nodes.clear(); }
    void reset() { clear(); }

    // Navigation

    /// Steps the index to the next drawing node, round the start of a closed path. False when there is none.
    bool nextNode(int& index) const;
    /// Steps the index to the node at which its segment starts. False when there is none.
    bool previousNode(int& index) const;
    /// Classifies a node by where its handles lie, without storing the result.
    Smooth smoothness(int index, double tolerance) const;
    /// Stores the classification of every node.
    void updateSmooth();
    void updateSmooth(int index);

    // Building. A closed path takes no more segments; on an empty one a segment's end becomes the start point.

    /// Starts an empty path, and does nothing to any other.
    void moveTo(const Point2d& point);
    void lineTo(const Point2d& point);
    void lineTo(double x, double y) { lineTo(Point2d(x, y)); }
    /// A straight segment held as a cubic with its handles at the thirds.
    void straightCubicTo(const Point2d& end);
    /// A cubic that leaves the last node along the mirror image of its incoming handle.
    void smoothCurveTo(const Point2d& end);
    /// Note the order: the end point comes first.
    void cubicTo(const Point2d& end, const Point2d& control1, const Point2d& control2);
    /// A circular arc as cubics of at most 90 degrees; a line when the radius is not positive. Needs a start point.
    void arcTo(const Point2d& target, double radius, Turn turn, Arc arc);
    /// An elliptical arc with the arguments of SVG's "A" command; the rotation is in degrees.
    void ellipticalArcTo(const Point2d& end, double rx, double ry, double rotation, bool largeArc, bool sweep);
    /// Closes a path of three or more nodes, with a straight segment back to the start where one is needed.
    void close();
    /// Closes the path by moving its last node, when that lies nearer to the start than the tolerance.
    /// Returns whether the path is now closed.
    bool closeIfEndsMeet(double tolerance);
    /// Becomes a clockwise circle about the origin.
    void setCircle(double radius);
    /// Appends the segments of a path that starts where this one ends. The joint becomes a cusp.
    void append(const path& other);

    // Editing nodes

    /// Moves a node's handles so that they satisfy its smooth value.
    void applySmooth(int index);
    void smoothAll();
    void setSharp(int index);
    void setCusp(int index);
    void setSmooth(int index);
    bool isSelected(int index) const;
    void setSelected(int index, bool value);
    void selectAll();
    void clearSelection();
    /// The origin for the closing mark or an invalid index.
    Point2d nodePoint(int index) const;
    /// The origin for the closing mark or an invalid index.
    QPointF controlPoint(int index, Handle handle) const;
    void setControlPoint(int index, const Point2d& point, Handle handle);
    /// Moves a node's point together with both of its handles.
    void moveNode(int index, const Point2d& offset);
    /// Drags a handle; on an aligned or symmetric node the opposite handle mirrors it.
    void moveControlPoint(int index, const Point2d& point, Handle handle);
    /// The point at parameter 0.5 of the segment that ends at the node.
    bool segmentMidpoint(int index, QPointF& out) const;
    /// Whether both control points of the segment that ends at the node lie on its chord.
    bool isStraight(int index) const;
    bool makeStraight(int index);
    /// Makes the last segment arrive in the direction in which the first one leaves.
    void mirrorClosingHandle();

    // Inserting, deleting, cutting and joining

    /// The index of the node within the tolerance of the point. Where there is none, one is inserted on the nearest
    /// segment, keeping the shape. -1 when the path does not pass within the tolerance.
    int addNodeAt(double x, double y, double tolerance);
    /// As `addNodeAt`, then moves the node exactly onto the point.
    int insertNodeAt(double x, double y, double tolerance);
    /// Cuts an open path at a node, keeps the part before it and returns the part after it.
    path splitAt(int index);
    /// Cuts a closed path open: the result is an open path that starts and ends at the node.
    bool setStartNode(int index);
    /// False when no node is selected. A closed path stays closed.
    bool deleteSelected();
    /// Keeps the shape, but neither smooth values nor selection.
    bool reverse();
    /// Finds the nearest pair of ends of two open paths, and whether it lies within the tolerance. The outputs say
    /// whether the other path must run backwards for those ends to meet, and whether it then comes after this one.
    bool nearestEnds(const path& other, double tolerance, bool& reverseOther, bool& otherAfter) const;
    bool canJoin(const path& other, double tolerance) const;
    /// Joins two open paths at their nearest ends, and closes the result when its own ends meet.
    bool join(const path& other, double tolerance);
    void removeClose();
    void removeLast();
    void removeNodes(qsizetype index, qsizetype count);
    void appendNode(const node& added) { nodes.append(added); }

    // Conversions

    /// Flattens curves to 0.0025 mm, then simplifies the result with the tolerance.
    CPolyline2d toPolyline(double tolerance) const;
    QPainterPath toPainterPath() const;
    /// One SVG path element.
    QString toSvg(const QTransform& transform) const;
    /// One polyline for each node, for hit tests; see "cad2d/PathSegments.h".
    PathSegments segments(double tolerance) const;
    /// The box of the node points and of the curves' control points, with z = 0.
    kr::Bounds controlBounds() const;
    void transform(const QTransform& transform);
    void translate(const QPointF& offset);
    /// Counter-clockwise, in degrees.
    void rotate(double angle, const QPointF& centre);
    void scale(double factor, const Point2d& centre);
    /// Writes the nodes to the log.
    void dump(const QString& title) const;

private:
    int count() const { return static_cast<int>(nodes.size()); }
    bool isValid(int index) const { return index >= 0 && index < count(); }
    /// Whether the index names a node with a point, so not the closing mark.
    bool isEditable(int index) const { return isValid(index) && !at(index).isClose(); }
    /// Whether the index names the point at which a closed path starts and ends.
    bool isSeam(int index) const;
    /// The node that holds the incoming handle of the point: node n-2 for the start of a closed path.
    int arrivingNode(int index) const;
    /// Changes a node, or both nodes of the seam.
    template <typename Change>
    void changeNode(int index, Change change);
    /// Stores a smooth value and returns the node that holds the point's incoming handle.
    int storeSmooth(int index, Smooth value);
    Point2d previousPoint(int index) const;
    void setCurveHandles(int index, const Point2d& incoming, const Point2d& outgoing);
    void splitSegment(int index, double t);
    void deleteLeadingSelected(bool closed);

    QList<node> nodes;
};

/// One path for each subpath, closed where its ends lie within 0.01 mm. Straight sides become straight cubics.
std::vector<path> PathsFromPainterPath(const QPainterPath& painterPath);

/// The point turned counter-clockwise about the centre by an angle in degrees.
Point2d RotatePoint(const Point2d& point, const QPointF& centre, double angle);

/// The signed angle from (ux, uy) to (vx, vy) in radians; 0 when either has no length.
double VectorAngle(double ux, double uy, double vx, double vy);
