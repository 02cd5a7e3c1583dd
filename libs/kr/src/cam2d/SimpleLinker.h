#pragma once

#include "geometry/Point2d.h"

#include <random>
#include <vector>

namespace cam {

/// Orders paths, known only by their ends, so that the travel between them is short: a greedy chain
/// from many starts, then a genetic search. Its random draws are the same in every run.
class SimpleLinker {
public:
    struct Element {
        Point2d start;
        Point2d end;
        int index = 0; ///< Position in the caller's list.
        bool reversed = false;
    };

    /// Orders `elements` in place, and with `allowReverse` sets their flags.
    void calculate();

    std::vector<Element> elements;
    double xWeight = 0.9; ///< A step along X counts this much of the same step along Y.
    bool allowReverse = false;

private:
    /// Twice an element's position, plus 1 when it runs backwards.
    using Visit = int;
    using Order = std::vector<Visit>;
    struct Individual {
        Order order;
        double fitness = 0.0;
    };
    using Population = std::vector<Individual>;
    class Neighbours;

    const Point2d& entryOf(Visit visit) const { return ends[visit]; }
    const Point2d& exitOf(Visit visit) const { return ends[visit ^ 1]; }
    double gap(const Point2d& from, const Point2d& to) const;
    double gapCost(const Order& order) const;
    double travelLength(const Order& order) const;

    Order chainFrom(const Order& order, int start) const;
    Order greedyOrder(const Order& input) const;

    Order geneticOrder(const Order& greedy);
    Population firstPopulation(const Order& greedy);
    const Order& tournament(const Population& population);
    void crossover(const Order& a, const Order& b, Order& child);
    void mutate(Order& order);
    int draw(int range) { return static_cast<int>(static_cast<unsigned>(random()) % static_cast<unsigned>(range)); }

    std::vector<Point2d> ends;   ///< The entry point of every visit.
    std::vector<char> inherited; ///< Kept between crossovers to spare an allocation for each.
    std::mt19937 random{std::mt19937::default_seed};
};

} // namespace cam
