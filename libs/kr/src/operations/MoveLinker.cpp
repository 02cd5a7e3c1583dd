/*
 * Builds chains greedily from pending entries, each holding its moves and its two ends. Linking
 * repeatedly takes the closest pair of chain end and entry start, and either joins them or lets
 * the entry start a new chain. Asking for the moves links what is left, feeds the finished chains
 * through the same process once more, and writes them out.
 */
#include "operations/MoveLinker.h"

#include <algorithm>
#include <limits>

namespace {

/// How many of the latest chains may still grow.
constexpr std::size_t GrowingChains = 15;

} // namespace

void MoveLinker::AddPath(const CPolyline& path)
{
    if (!path.IsEmpty())
        AddMoves({std::make_shared<CMultiLinearMove>(path)}, path.First(), path.Last());
}

void MoveLinker::AddMoves(MoveList moves, const Point& start, const Point& end)
{
    pending.push_back({start, end, std::move(moves)});
}

void MoveLinker::Link()
{
    while (!pending.empty()) {
        const auto [chain, next] = NearestPair();
        // Without chains the pair is {0, 0}, so the first pending entry starts one. Otherwise only
        // the nearest pair is tried, and an entry that no method can link becomes a chain itself.
        if (output.empty() || !Join(output[chain], pending[next]))
            output.push_back(std::move(pending[next]));
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(next));
        relinked = false;
    }
}

std::pair<std::size_t, std::size_t> MoveLinker::NearestPair() const
{
    std::pair<std::size_t, std::size_t> nearest{0, 0};
    double shortest = std::numeric_limits<double>::infinity();
    // With 20 chains the search starts at index 5; older ones no longer grow in this round.
    for (std::size_t chain = output.size() - std::min(GrowingChains, output.size()); chain < output.size(); ++chain) {
        for (std::size_t next = 0; next < pending.size(); ++next) {
            const double distance = output[chain].end.DistanceSquared(pending[next].start);
            if (distance < shortest) {
                shortest = distance;
                nearest = {chain, next};
            }
        }
    }
    return nearest;
}

bool MoveLinker::Join(PathEntry& chain, const PathEntry& next) const
{
    CPolyline link;
    // The search stops at the first method that succeeds, and relies on failed ones leaving the
    // link empty.
    if (std::ranges::none_of(methods, [&](const auto& method) { return method->Link(chain.end, next.start, link); }))
        return false;

    // The chain already ends at this point and the next moves lead to their own start, so both
    // ends are trimmed to avoid repeating them.
    if (!link.IsEmpty() && link.First() == chain.end)
        link.Points().erase(link.begin());
    if (!link.IsEmpty() && link.Last() == next.start)
        link.RemoveLast();
    chain.moves.push_back(std::make_shared<CMultiLinearMove>(link));
    chain.moves.insert(chain.moves.end(), next.moves.begin(), next.moves.end());
    chain.end = next.end;
    return true;
}

void MoveLinker::GetMoves(MoveList& out)
{
    Link();
    if (!relinked) {
        // A second round joins whole chains, end to start.
        pending.swap(output);
        Link();
        // Set after linking, because each entry handled there clears it. Another call without new
        // paths then reuses the chains.
        relinked = true;
    }

    for (const PathEntry& chain : output) {
        out.push_back(std::make_shared<CXYRapidMove>(Pointf(chain.start)));
        out.push_back(std::make_shared<CPlungeMove>(chain.start.z));
        out.insert(out.end(), chain.moves.begin(), chain.moves.end());
        out.push_back(std::make_shared<CRetractMove>());
    }
}

void MoveLinker::Reset()
{
    pending.clear();
    output.clear();
    relinked = false;
}
