#pragma once

#include "files/DxfDrawing.h"
#include "files/dxf/DxfEntity.h"

#include <unordered_map>

/// The blocks defined so far, and the copies of them that INSERT entities place.
///
/// A block can insert only those before it, so there are no cycles; but a few lines could still ask for billions of
/// copies. The table therefore limits how deep blocks nest and how much is copied altogether.
class DxfBlockTable {
public:
    /// A larger file is allowed more copies.
    explicit DxfBlockTable(std::size_t fileSize);

    /// Replaces an earlier block of the same name. Its copies leave out the shapes that were left out of `nodes`
    /// because of unreadable numbers; without a base point, which could not be read, each copy leaves out all.
    void define(std::string_view name, const std::optional<Point2d>& basePoint, std::vector<DxfNode> nodes,
                std::size_t unreadableShapes);
    /// The placed copy; or nothing, with the reason in the drawing's messages, or with all of the shapes that the copy
    /// would hold added to `unreadableShapes` where the INSERT has a number that cannot be read. A copy adds the shapes
    /// that it leaves out there as well.
    std::optional<DxfGroup> place(const DxfEntity& insert, DxfDrawing& drawing, std::size_t& unreadableShapes);

private:
    struct DxfBlock {
        std::optional<Point2d> basePoint;
        std::vector<DxfNode> nodes;
        /// Of the whole tree and its outlines. A shape left out counts as one, for each copy costs as much to count.
        std::size_t nodeCount = 0;
        /// Of the whole tree, those left out included.
        std::size_t shapeCount = 0;
        std::size_t unreadableShapes = 0;
        int depth = 0;
    };

    static void measure(const std::vector<DxfNode>& nodes, int depth, DxfBlock& block);

    std::unordered_map<std::string_view, DxfBlock> m_blocks;
    std::size_t m_nodesLeft;
};
