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

    /// Replaces an earlier block of the same name.
    void define(std::string_view name, const Point2d& basePoint, std::vector<DxfNode> nodes);
    /// The placed copy; or nothing, with the reason in `messages`.
    std::optional<DxfGroup> place(const DxfEntity& insert, QStringList& messages);

private:
    struct DxfBlock {
        Point2d basePoint;
        std::vector<DxfNode> nodes;
        std::size_t nodeCount = 0; ///< of the whole tree and its outlines
        int depth = 0;
    };

    static void measure(const std::vector<DxfNode>& nodes, int depth, DxfBlock& block);

    std::unordered_map<std::string_view, DxfBlock> m_blocks;
    std::size_t m_nodesLeft;
};
