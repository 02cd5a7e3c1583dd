#pragma once

#include "nesting/Placement.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace micronest {

/// One choice of order and rotations, and what came of it.
struct Individual {
    std::vector<int> order;
    /// By part index, not by position in the order.
    std::vector<int> rotation;
    double fitness = 0.0;
    int placedCount = 0;
    /// Empty until it has been evaluated.
    std::vector<Placement> placements;
};

/// Searches for the order and rotations that pack best. The individuals of a generation are placed in parallel;
/// all else happens on the caller's thread. A killed progress ends an evaluation promptly.
class GeneticAlgorithm {
public:
    /// The problem must outlive the search.
    GeneticAlgorithm(const NestProblem& problem, int populationSize, int mutationPercent, std::uint32_t seed);

    /// Fills the population: the largest parts first without rotation, and random choices.
    void initialise();
    /// Steps the progress, if there is one, once for each individual.
    void evaluate(const std::shared_ptr<kr::progress>& progress);
    /// Breeds and evaluates one generation. True when it holds a new best.
    bool evolve(const std::shared_ptr<kr::progress>& progress);

    /// The fittest so far; of equals, the earliest.
    const Individual& best() const { return m_best; }

private:
    Individual inPartOrder() const;
    Individual largestFirst() const;
    Individual randomIndividual();
    const Individual& select();
    Individual crossover(const Individual& first, const Individual& second);
    void mutate(Individual& child);
    template <class Change>
    void mutateGenes(const Change& change);
    /// From 0 to count - 1.
    int randomIndex(int count);

    const NestProblem& m_problem;
    const int m_partCount;
    const int m_populationSize;
    const int m_mutationPercent;
    std::vector<Individual> m_population;
    Individual m_best;
    std::mt19937 m_random;
};

} // namespace micronest
