/*
 * Puts paths into an order with little travel between them, working on visit numbers whose lowest
 * bit is the direction. calculate fills `ends` first, because the searches read it through entryOf
 * and exitOf. A greedy order comes next, and for middling counts it seeds a genetic search that
 * breeds new orders by crossover and mutation. Both searches judge an order by its sum of squared
 * gaps, while the logged percentages use plain distance. The elements themselves are rearranged
 * only at the end.
 */
#include "cam2d/SimpleLinker.h"

#include "foundation/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>

namespace cam {

namespace {

// Above this count greedyOrder builds a single chain from the first element. At exactly 2000 it
// still tries many starts, but the genetic search is already left out.
constexpr int MostForMultiStart = 2000;
constexpr int FewestForGenetic = 4;
constexpr int MostForGenetic = 1999;

constexpr int PopulationSize = 50;
constexpr int EliteCount = 2;
constexpr int MostGreedyMembers = 10;
constexpr int GenerationsPerElement = 10;
constexpr int MostGenerations = 500;
constexpr int TournamentRivals = 2;
constexpr int MutationPercent = 30;
constexpr int FlipPercent = 20;

/// A way on from an exit. Of equal gaps the lower visit wins: the earlier path, and forwards before backwards.
using Candidate = std::pair<double, int>;

} // namespace

/// For each exit, the visits in order of their gap from it, sorted only as far as some chain has needed.
class SimpleLinker::Neighbours {
public:
    explicit Neighbours(const SimpleLinker& linker) : linker(linker), lists(linker.ends.size()) {}

    /// There must be an element that is not taken.
    Visit nearestFree(Visit from, const std::vector<char>& taken)
    {
        const Order& list = lists[from];
        // The list also holds visits of taken elements, so they are skipped here. The index
        // survives an extension because the longer list begins with the same visits in the same
        // order. With no free element, the loop would run past a list that cannot grow.
        for (std::size_t i = 0;; ++i) {
            if (i == list.size())
                extend(from);
            if (!taken[list[i] / 2])
                return list[i];
        }
    }

private:
    void extend(Visit from)
    {
        constexpr std::size_t FirstLength = 32;
        constexpr std::size_t Growth = 8;

        candidates.clear();
        for (Visit to = 0; to < std::ssize(linker.ends); to += linker.allowReverse ? 1 : 2)
            candidates.emplace_back(linker.gap(linker.exitOf(from), linker.entryOf(to)), to);

        Order& list = lists[from];
        // Lengths go 32, 256, 2048 and so on, up to the number of candidates. nth_element brings
        // the nearest ones to the front, so that only those need sorting.
        const auto last = candidates.begin() + std::min(candidates.size(), std::max(FirstLength, list.size() * Growth));
        std::nth_element(candidates.begin(), last, candidates.end());
        std::sort(candidates.begin(), last);
        list.clear();
        std::transform(candidates.begin(), last, std::back_inserter(list), [](const Candidate& c) { return c.second; });
    }

    const SimpleLinker& linker;
    std::vector<Order> lists;
    std::vector<Candidate> candidates;
};

void SimpleLinker::calculate()
{
    const int count = static_cast<int>(elements.size());
    if (count < 2)
        return;

    Order order;
    ends.clear();
    for (const Element& element : elements) {
        // The searches sort by these coordinates, which only finite numbers allow.
        if (!element.start.IsFinite() || !element.end.IsFinite())
            return;
        // A start gets an even number and its end the next odd one, so flipping the lowest bit
        // leads from entry to exit in either direction. Element 3 is visit 6 forwards, from
        // ends[6] to ends[7], and visit 7 backwards.
        order.push_back(static_cast<Visit>(ends.size()));
        ends.push_back(element.start);
        ends.push_back(element.end);
    }

    const double givenTravel = travelLength(order);
    order = greedyOrder(order);
    if (count >= FewestForGenetic && count <= MostForGenetic) {
        const double greedyTravel = travelLength(order);
        order = geneticOrder(order);
        kr::LogInfo(fmt::format("cam::SimpleLinker::calculate({}) - {:.1f}% (Simple) {:.1f}%(GA)", count,
                                100.0 * greedyTravel / givenTravel, 100.0 * travelLength(order) / givenTravel));
    }

    std::vector<Element> ordered;
    for (const Visit visit : order) {
        ordered.push_back(elements[visit / 2]);
        // The end points are not swapped for a backward visit; only this flag tells, and it
        // replaces whatever the caller had set.
        ordered.back().reversed = visit % 2 != 0;
    }
    elements = std::move(ordered);
}

double SimpleLinker::gap(const Point2d& from, const Point2d& to) const
{
    // Squaring makes one long move dearer than several middling ones: along Y, moves of 1 and 9
    // cost 82, but two of 5 cost 50. With a weight of 0.9, a move of 10 costs 81 along X and 100
    // along Y.
    return Point2d(xWeight * (to.x - from.x), to.y - from.y).LengthSquared();
}

double SimpleLinker::gapCost(const Order& order) const
{
    double cost = 0.0;
    for (std::size_t i = 1; i < order.size(); ++i)
        cost += gap(exitOf(order[i - 1]), entryOf(order[i]));
    return cost;
}

/// The plain distance travelled, as if no path were reversed.
double SimpleLinker::travelLength(const Order& order) const
{
    double length = 0.0;
    for (std::size_t i = 1; i < order.size(); ++i)
        length += elements[order[i - 1] / 2].end.Distance(elements[order[i] / 2].start);
    return length;
}

/// One greedy chain. The free entries are kept sorted by x, so that each search stops where x alone is too far.
SimpleLinker::Order SimpleLinker::chainFrom(const Order& order, int start) const
{
    // Ties go by position in `order`, so the search numbers visits by that: its "ranks".
    const auto visitOf = [&](int rank) { return order[rank / 2] / 2 * 2 + rank % 2; };
    const auto keyOf = [&](int rank) { return std::pair(entryOf(visitOf(rank)).x, rank); };

    std::set<std::pair<double, int>> free;
    for (int rank = 0; rank < 2 * std::ssize(order); rank += allowReverse ? 1 : 2)
        free.insert(keyOf(rank));

    Order chain;
    for (int rank = 2 * start;;) {
        chain.push_back(visitOf(rank));
        free.erase(keyOf(rank));
        // Both directions of an element leave together. Without reversal the odd rank was never
        // inserted, and erasing it does nothing.
        free.erase(keyOf(rank ^ 1));
        if (free.empty())
            return chain;

        const Point2d from = exitOf(chain.back());
        Candidate best(std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max());
        // Walks away from from.x on one side until the x distance alone costs more than the best
        // gap. An equal cost does not end the walk, since a lower rank could still win the tie.
        // With a best gap of 50 and a weight of 0.9, an entry 10 away in x costs at least 81 and
        // stops it.
        const auto searchOutwards = [&](auto key, auto end) {
            for (; key != end && gap(from, {key->first, from.y}) <= best.first; ++key)
                best = std::min(best, Candidate(gap(from, entryOf(visitOf(key->second))), key->second));
        };
        const auto middle = free.lower_bound({from.x, 0});
        searchOutwards(middle, free.end());
        searchOutwards(std::make_reverse_iterator(middle), free.rend());
        rank = best.second;
    }
}

SimpleLinker::Order SimpleLinker::greedyOrder(const Order& input) const
{
    if (std::ssize(input) > MostForMultiStart)
        return chainFrom(input, 0);

    Neighbours neighbours(*this);
    Individual best{input, gapCost(input)};
    std::vector<char> taken;
    for (std::size_t start = 1; start < input.size(); ++start) {
        Individual chain{{input[start]}, 0.0};
        taken.assign(input.size(), false);
        // The cost only grows, so a chain is given up as soon as it is no better than the best.
        while (chain.order.size() < input.size() && chain.fitness < best.fitness) {
            const Visit last = chain.order.back();
            taken[last / 2] = true;
            chain.order.push_back(neighbours.nearestFree(last, taken));
            chain.fitness += gap(exitOf(last), entryOf(chain.order.back()));
        }
        // An unfinished chain cannot pass this test, as it was given up for reaching the best
        // cost. The input order therefore stays unless a complete chain is cheaper.
        if (chain.fitness < best.fitness)
            best = std::move(chain);
    }
    return best.order;
}

SimpleLinker::Order SimpleLinker::geneticOrder(const Order& greedy)
{
    const int count = static_cast<int>(greedy.size());
    const int generations = std::min(GenerationsPerElement * count, MostGenerations);

    Population population = firstPopulation(greedy);
    // The copy gives each child an order of full length, which crossover needs because it writes
    // by index. Parents are read from `population` and children written to `next`, so no parent
    // changes while in use.
    Population next = population;
    for (int generation = 0; generation < generations; ++generation) {
        std::ranges::sort(population, {}, &Individual::fitness);
        // The two cheapest orders pass on unchanged, so the best cost cannot rise from one
        // generation to the next.
        std::copy_n(population.begin(), EliteCount, next.begin());
        for (int member = EliteCount; member < PopulationSize; ++member) {
            Order& child = next[member].order;
            const Order& parentA = tournament(population);
            const Order& parentB = tournament(population);
            crossover(parentA, parentB, child);
            if (draw(100) < MutationPercent)
                mutate(child);
            if (allowReverse && draw(100) < FlipPercent)
                child[draw(count)] ^= 1;
            next[member].fitness = gapCost(child);
        }
        population.swap(next);
    }
    return std::ranges::min_element(population, {}, &Individual::fitness)->order;
}

SimpleLinker::Population SimpleLinker::firstPopulation(const Order& greedy)
{
    const int count = static_cast<int>(greedy.size());
    Population population;
    const auto add = [&](const Order& order) { population.push_back({order, gapCost(order)}); };

    add(greedy);
    // The remainder wraps the last start round for small counts: 4 elements give the starts 1, 2,
    // 3 and 0.
    for (int i = 1; i <= std::min(count, MostGreedyMembers); ++i)
        add(chainFrom(greedy, i % count));
    while (std::ssize(population) < PopulationSize) {
        Order shuffled = greedy;
        for (int i = 0; i < count; ++i)
            std::swap(shuffled[i], shuffled[draw(count)]);
        if (allowReverse) {
            for (Visit& visit : shuffled)
                visit = visit / 2 * 2 + (draw(2) == 0 ? 1 : 0);
        }
        add(shuffled);
    }
    return population;
}

const SimpleLinker::Order& SimpleLinker::tournament(const Population& population)
{
    const Individual* winner = &population[draw(PopulationSize)];
    for (int round = 0; round < TournamentRivals; ++round) {
        const Individual& rival = population[draw(PopulationSize)];
        if (rival.fitness < winner->fitness)
            winner = &rival;
    }
    return winner->order;
}

/// The child keeps a stretch of `a` in place, and takes the rest in the order of `b`.
void SimpleLinker::crossover(const Order& a, const Order& b, Order& child)
{
    const int count = static_cast<int>(a.size());
    const int p = draw(count);
    const int q = draw(count);
    const auto [low, high] = std::minmax(p, q);

    inherited.assign(a.size(), false);
    for (int i = low; i <= high; ++i) {
        child[i] = a[i];
        inherited[a[i] / 2] = true;
    }

    const auto after = [count](int position) { return position + 1 == count ? 0 : position + 1; };
    // Reading and writing both begin behind the kept stretch and wrap round, and writing stops on
    // reaching `low`. With a = 0 1 2 3 4, b = 4 3 2 1 0 as elements and positions 1 to 2 kept, b
    // is read as 1, 0, 4, 3; the 1 is skipped, and the child becomes 3 1 2 0 4.
    for (int from = after(high), to = from; to != low; from = after(from)) {
        if (!inherited[b[from] / 2]) {
            child[to] = b[from];
            to = after(to);
        }
    }
}

void SimpleLinker::mutate(Order& order)
{
    // Directions travel with their visits: ReverseStretch turns the sequence round without
    // flipping any path, and leaves the visit at `high` where it is. Rotate brings the visit at
    // `high` to the front.
    enum Kind { Swap, ReverseStretch, Rotate, KindCount };

    const int kind = draw(KindCount);
    const int p = draw(static_cast<int>(order.size()));
    const int q = draw(static_cast<int>(order.size()));
    const auto low = order.begin() + std::min(p, q);
    const auto high = order.begin() + std::max(p, q);

    if (kind == Swap)
        std::iter_swap(low, high);
    else if (kind == ReverseStretch)
        std::reverse(low, high);
    else
        std::rotate(order.begin(), high, order.end());
}

} // namespace cam
