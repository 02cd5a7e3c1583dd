#pragma once

#include <memory>
#include <vector>

#include "operations/LinkMethods.h"
#include "operations/MoveList.h"

/// Joins cutting paths, nearest first, into as few continuous movements as its link methods allow.
class MoveLinker {
public:
    /// A path, or a chain of linked ones.
    struct PathEntry {
        Point start;
        Point end;
        MoveList moves;
    };

    /// Methods are tried in the order in which they were added.
    void AddLinkMethod(std::shared_ptr<link_method> method) { methods.push_back(std::move(method)); }
    void AddPath(const CPolyline& path);
    /// The moves must themselves lead to `start`, since a link stops short of it.
    void AddMoves(MoveList moves, const Point& start, const Point& end);

    /// Joins the paths added so far to the chains, or starts new chains with them.
    void Link();
    /// Finishes linking, and appends for each chain a rapid, a plunge, its moves and a retract.
    void GetMoves(MoveList& out);
    /// Forgets the paths, and keeps the methods.
    void Reset();

private:
    /// The index of a recent chain, and that of the pending entry which starts nearest to the end of any.
    std::pair<std::size_t, std::size_t> NearestPair() const;
    bool Join(PathEntry& chain, const PathEntry& next) const;

    std::vector<std::shared_ptr<link_method>> methods;
    std::vector<PathEntry> pending;
    std::vector<PathEntry> output;
    bool relinked = false;
};
