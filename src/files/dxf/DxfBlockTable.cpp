/*
 * Keeps the measured content of defined blocks and turns INSERT entities into transformed copies
 * of it. Nodes, shapes and depth are counted once, at definition, so that a copy can be weighed
 * against the limits before it is made. Copies draw on one allowance shared by the whole table,
 * and a group placed inside a later block counts again as part of that block.
 */
#include "files/dxf/DxfBlockTable.h"

#include <algorithm>
#include <cmath>

namespace {

// A file of 8,000,000 bytes may copy 2,000,000 + 1,000,000 = 3,000,000 nodes.
constexpr std::size_t CopiedNodesForAnyFile = 2'000'000;
constexpr std::size_t FileBytesPerFurtherNode = 8;
constexpr int DeepestNesting = 64;
constexpr double Negligible = 1e-6;

/// Each step acts on the block's points before those above it.
DxfTransform placement(const DxfEntity& insert, const Point2d& basePoint)
{
    const Point2d position = insert.point(DxfCode::FirstPoint);
    const double rotation = insert.number(DxfCode::Rotation);
    const double scaleX = insert.number(DxfCode::ScaleX, 1.0);
    const double scaleY = insert.number(DxfCode::ScaleY, 1.0);

    // With base point (1, 0), scale 2 and position (10, 0), the point (3, 0) goes to (2, 0), (4,
    // 0) and then (14, 0). A mirrored insert ends at (-14, 0), since its position is mirrored too.
    DxfTransform transform;
    if (insert.isMirrored())
        transform.scale(-1.0, 1.0);
    transform.translate(position.x, position.y);
    if (std::abs(rotation) > Negligible)
        transform.rotate(rotation);
    if (std::max(std::abs(scaleX - 1.0), std::abs(scaleY - 1.0)) > Negligible)
        transform.scale(scaleX, scaleY);
    if (std::max(std::abs(basePoint.x), std::abs(basePoint.y)) > Negligible)
        transform.translate(-basePoint.x, -basePoint.y);
    return transform;
}

} // namespace

DxfBlockTable::DxfBlockTable(std::size_t fileSize)
    : m_nodesLeft(CopiedNodesForAnyFile + fileSize / FileBytesPerFurtherNode)
{
}

void DxfBlockTable::define(std::string_view name, const std::optional<Point2d>& basePoint, std::vector<DxfNode> nodes,
                           std::size_t unreadableShapes)
{
    DxfBlock block{.basePoint = basePoint,
                   .nodes = std::move(nodes),
                   .nodeCount = unreadableShapes,
                   .shapeCount = unreadableShapes,
                   .unreadableShapes = unreadableShapes};
    measure(block.nodes, 1, block);
    // The key is a view, so the text behind the name must outlive the table.
    m_blocks.insert_or_assign(name, std::move(block));
}

// Adds to the totals in the block, which define() has seeded with the shapes left out. A shape
// with 3 outline nodes beside a group holding a shape with 2 gives 2 + 3 + 1 + 2 = 8 nodes, 2
// shapes and depth 2.
void DxfBlockTable::measure(const std::vector<DxfNode>& nodes, int depth, DxfBlock& block)
{
    block.depth = std::max(block.depth, depth);
    block.nodeCount += nodes.size();
    for (const DxfNode& node : nodes) {
        if (const auto* group = std::get_if<DxfGroup>(&node)) {
            measure(group->children, depth + 1, block);
        } else {
            ++block.shapeCount;
            for (const DxfSubpath& outline : std::get<DxfShape>(node).subpaths)
                block.nodeCount += outline.nodes.size();
        }
    }
}

std::optional<DxfGroup> DxfBlockTable::place(const DxfEntity& insert, DxfDrawing& drawing,
                                             std::size_t& unreadableShapes)
{
    const std::string_view name = insert.text(DxfCode::Name);
    const auto refuse = [&](const char* reason) {
        drawing.messages.append(reason + decodeDxfText(name));
        return std::nullopt;
    };
    const auto refuseAtLimit = [&](const char* reason) {
        refuse(reason);
        if (drawing.limitMet.isEmpty())
            drawing.limitMet = drawing.messages.back();
        return std::nullopt;
    };

    if (name.empty())
        return refuse("INSERT with empty block name");
    const auto found = m_blocks.find(name);
    if (found == m_blocks.end())
        return refuse("INSERT references missing block: ");
    const DxfBlock& block = found->second;
    // Depth 64 still passes; a block that holds such a copy has depth 65 and is refused.
    if (block.depth > DeepestNesting)
        return refuseAtLimit("Skipping INSERT of a block that is nested too deeply: ");
    if (block.nodeCount > m_nodesLeft)
        return refuseAtLimit("Skipping INSERT because the drawing would grow too large: ");

    // Reading these numbers can set hasUnreadableNumber, so this must come before the flag is
    // tested.
    const DxfTransform transform = placement(insert, block.basePoint.value_or(Point2d()));
    const bool isArray = insert.integer(DxfCode::ColumnCount) > 1 || insert.integer(DxfCode::RowCount) > 1;
    // The check against the allowance keeps this unsigned count from wrapping.
    m_nodesLeft -= block.nodeCount;
    if (insert.hasUnreadableNumber || !block.basePoint) {
        unreadableShapes += block.shapeCount;
        return std::nullopt;
    }

    if (isArray)
        drawing.messages.append("Only the first copy of an INSERT array was placed: " + decodeDxfText(name));
    unreadableShapes += block.unreadableShapes;
    return DxfGroup{transform, block.nodes};
}
