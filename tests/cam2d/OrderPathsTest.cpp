/*
 * Compares the linker's orders with slow reference searches written out here, which scan the whole
 * remaining list at every step. plainChain goes from one element to the nearest end left, and
 * plainMultiStart keeps the cheapest result over several starts, as measured by gap and cost.
 * Further tests order plain paths and groups through the OrderPaths functions.
 */
#include "cam2d/OrderPaths.h"
#include "cam2d/SimpleLinker.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <random>

namespace {

using Elements = std::vector<cam::SimpleLinker::Element>;

/// On a coarse grid, so that many gaps tie.
Elements randomElements(int count, unsigned seed)
{
    std::mt19937 random(seed);
    const auto place = [&] { return Point2d{double(random() % 40), double(random() % 40)}; };
    Elements elements;
    for (int i = 0; i < count; ++i)
        elements.push_back({place(), place(), i});
    return elements;
}

// Squared distance with x scaled by 0.9, so a move of 10 along x costs 81 and one along y 100. A
// reversed element is left from its start.
double gap(const cam::SimpleLinker::Element& from, const Point2d& to)
{
    const Point2d d = to - (from.reversed ? from.start : from.end);
    return (0.9 * d.x) * (0.9 * d.x) + d.y * d.y;
}

double cost(const Elements& order)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < order.size(); ++i)
        sum += gap(order[i - 1], order[i].reversed ? order[i].end : order[i].start);
    return sum;
}

/// The greedy chain, by looking at everything at every step.
Elements plainChain(Elements rest, int next, bool allowReverse)
{
    Elements chain;
    for (bool reversed = false; !rest.empty();) {
        chain.push_back(rest[next]);
        chain.back().reversed = reversed;
        // The chosen element goes before the search, so next is a position in the shortened list
        // and not the original index.
        rest.erase(rest.begin() + next);
        double best = 1e300;
        for (int i = 0; i < std::ssize(rest); ++i) {
            for (const bool backwards : {false, allowReverse}) {
                // Strictly less keeps the first of equal candidates: the lowest position, and
                // forwards before backwards. Without allowReverse both tries are forwards, and the
                // second cannot win.
                if (const double g = gap(chain.back(), backwards ? rest[i].end : rest[i].start); g < best)
                    std::tie(best, next, reversed) = std::tuple(g, i, backwards);
            }
        }
    }
    return chain;
}

Elements plainMultiStart(const Elements& input, bool allowReverse)
{
    Elements best = input;
    // The input order stands in as the first candidate, and a chain from a later start replaces it
    // only if strictly cheaper. The greedy chain from element 0 is not tried.
    for (int start = 1; start < std::ssize(input); ++start) {
        if (const Elements chain = plainChain(input, start, allowReverse); cost(chain) < cost(best))
            best = chain;
    }
    return best;
}

Elements linked(Elements elements, bool allowReverse)
{
    cam::SimpleLinker linker;
    linker.elements = std::move(elements);
    linker.allowReverse = allowReverse;
    linker.calculate();
    return linker.elements;
}

bool sameOrder(const Elements& a, const Elements& b)
{
    return std::ranges::equal(a, b, [](auto& p, auto& q) { return p.index == q.index && p.reversed == q.reversed; });
}

} // namespace

TEST_CASE("the indexed searches give the order of a plain scan, ties included")
{
    for (const bool allowReverse : {false, true}) {
        const Elements many = randomElements(2001, 1);
        CHECK(sameOrder(linked(many, allowReverse), plainChain(many, 0, allowReverse)));
        for (unsigned seed = 0; seed < 50; ++seed) {
            const Elements few = randomElements(3, seed);
            CHECK(sameOrder(linked(few, allowReverse), plainMultiStart(few, allowReverse)));
        }
    }
}

TEST_CASE("the genetic search keeps every path, repeats itself, and is never worse than the greedy order")
{
    for (const bool allowReverse : {false, true}) {
        for (const int count : {4, 15, 90}) {
            const Elements input = randomElements(count, 7);
            Elements order = linked(input, allowReverse);
            CHECK(sameOrder(order, linked(input, allowReverse)));
            CHECK(cost(order) <= cost(plainMultiStart(input, allowReverse)));

            std::ranges::sort(order, {}, &cam::SimpleLinker::Element::index);
            // The search may turn elements round, so the flags are cleared before the comparison
            // with the input.
            if (allowReverse)
                std::ranges::for_each(order, [](auto& element) { element.reversed = false; });
            CHECK(sameOrder(order, input));
        }
    }
}

TEST_CASE("paths are turned round only on request")
{
    const std::vector<CPolyline2d> rows{{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}};
    std::vector<CPolyline2d> kept = rows;
    cam::OrderPaths2dKeepDirection(kept);
    CHECK(kept[1].First().x == 0.0);

    std::vector<CPolyline2d> turned = rows;
    cam::OrderPaths2dAllowReverse(turned);
    // Turned round, one row begins right beside the end of the other, 1 away instead of about 10.
    CHECK(turned[0].Last().Distance(turned[1].First()) == 1.0);
}

TEST_CASE("empty paths and groups are dropped, and groups stay whole")
{
    const auto stroke = [](double x) { return CPolyline{{x, 0, 0}, {x + 1, 0, 0}}; };
    std::vector<CPolyline> paths{{}, stroke(0), {}};
    cam::OrderPaths(paths);
    CHECK(paths.size() == 1);

    std::vector<std::vector<CPolyline>> groups{{stroke(50), stroke(40)}, {}, {stroke(0), stroke(48)}};
    cam::OrderPathGroups(groups);
    REQUIRE(groups.size() == 2);
    // Going from 49 to 50 beats going from 41 back to 0, so the last group comes first. Within the
    // other, 50 still comes before 40.
    CHECK(groups[0][0].First().x == 0.0);
    CHECK(groups[1][1].First().x == 40.0);
}
