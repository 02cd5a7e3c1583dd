/*
 * Evolves orders and rotations of parts towards a better packing. initialise() must come first,
 * then evaluate(), and after that evolve() once per generation: it carries the best individual
 * over, fills the rest with mutated children of selected parents and evaluates them. Only the
 * placing runs in other threads; the random generator and m_best are touched by the calling thread
 * alone.
 */
#include "nesting/GeneticAlgorithm.h"

#include "foundation/progress.h"

#include <future>
#include <numeric>

namespace micronest {

namespace {

constexpr double WorseThanAnyFitness = -1e18;
constexpr std::uint32_t HighestBit = 1U << 31;

} // namespace

GeneticAlgorithm::GeneticAlgorithm(const NestProblem& problem, int populationSize, int mutationPercent,
                                   std::uint32_t seed)
    : m_problem(problem), m_partCount(int(problem.parts.size())), m_populationSize(populationSize),
      m_mutationPercent(mutationPercent), m_random(seed)
{
}

void GeneticAlgorithm::initialise()
{
    m_population = {largestFirst()};
    while (std::ssize(m_population) < m_populationSize)
        m_population.push_back(randomIndividual());
    m_best = m_population.front();
    // Below any real fitness, so that the first evaluated individual replaces it.
    m_best.fitness = WorseThanAnyFitness;
}

Individual GeneticAlgorithm::inPartOrder() const
{
    Individual individual;
    individual.order.resize(m_partCount);
    individual.rotation.resize(m_partCount);
    std::iota(individual.order.begin(), individual.order.end(), 0);
    return individual;
}

Individual GeneticAlgorithm::largestFirst() const
{
    std::vector<double> areas;
    for (const Path64& part : m_problem.parts)
        areas.push_back(std::abs(ClipperLib::Area(part)));
    Individual individual = inPartOrder();
    // The sort is stable, so equal areas keep their part order: areas 2, 5, 5 give the order 1, 2,
    // 0. The area is taken without its sign, which depends on the direction of the outline.
    std::ranges::stable_sort(individual.order, std::greater(), [&](int part) { return areas[part]; });
    return individual;
}

Individual GeneticAlgorithm::randomIndividual()
{
    Individual individual = inPartOrder();
    for (int i = 1; i < m_partCount; ++i)
        std::swap(individual.order[i], individual.order[randomIndex(i + 1)]);
    for (int& rotation : individual.rotation)
        rotation = randomIndex(m_problem.rotations);
    return individual;
}

void GeneticAlgorithm::evaluate(const std::shared_ptr<kr::progress>& progress)
{
    const auto place = [&](const Individual& individual) -> std::optional<PlacementSolution> {
        // An individual that already has placements, such as the best one carried over by
        // evolve(), is not placed again.
        if (individual.placements.empty())
            return placeParts(individual.order, individual.rotation, m_problem, progress.get());
        const PlacementSolution kept{individual.placements, individual.placedCount, individual.fitness};
        repeatRequests(individual.order, individual.rotation, kept, m_problem);
        return kept;
    };

    // Destroying these futures waits for their tasks, so none outlives this call.
    std::vector<std::future<std::optional<PlacementSolution>>> tasks;
    for (const Individual& individual : m_population)
        tasks.push_back(std::async(std::launch::async, place, std::cref(individual)));

    // Results are taken in population order, whichever task ends first, so ties do not depend on
    // timing. An individual is overwritten only after get() has shown that its task is done.
    // Without a solution the loop stops, and the later individuals stay unevaluated.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        std::optional<PlacementSolution> solution = tasks[i].get();
        if (!solution)
            return;
        Individual& individual = m_population[i];
        individual.fitness = solution->fitness;
        individual.placedCount = solution->placedCount;
        individual.placements = std::move(solution->placements);
        if (individual.fitness > m_best.fitness)
            m_best = individual;
        if (progress && !progress->Step())
            return;
    }
}

bool GeneticAlgorithm::evolve(const std::shared_ptr<kr::progress>& progress)
{
    const double previousBest = m_best.fitness;
    // With the best in first place, the top fitness cannot drop from one generation to the next.
    std::vector<Individual> next{m_best};
    while (std::ssize(next) < m_populationSize) {
        const Individual& first = select();
        const Individual& second = select();
        next.push_back(crossover(first, second));
        mutate(next.back());
    }
    // The parents are references into m_population, so it may be replaced only when all children
    // are made.
    m_population = std::move(next);
    evaluate(progress);
    return previousBest < m_best.fitness;
}

const Individual& GeneticAlgorithm::select()
{
    // Two random draws compete and the fitter becomes a parent. Both may hit the same individual,
    // so even the weakest has a chance.
    const Individual& a = m_population[randomIndex(m_populationSize)];
    const Individual& b = m_population[randomIndex(m_populationSize)];
    return a.fitness >= b.fitness ? a : b;
}

/// A slice of the first parent's order, then the other parts as they follow in the second's.
Individual GeneticAlgorithm::crossover(const Individual& first, const Individual& second)
{
    Individual child = inPartOrder();
    const auto [low, high] = std::minmax({randomIndex(m_partCount), randomIndex(m_partCount)});
    std::vector<bool> inSlice(m_partCount);
    for (int position = low; position <= high; ++position) {
        child.order[position] = first.order[position];
        inSlice[first.order[position]] = true;
    }
    // Reading and filling both start after the slice and wrap around. With first 0 1 2 3 4, second
    // 4 3 2 1 0 and the slice at positions 1 to 2, parts 0, 4 and 3 go to positions 3, 4 and 0,
    // giving 3 1 2 0 4. Each part thus occurs exactly once.
    int filled = high;
    for (int step = 1; step <= m_partCount; ++step) {
        if (const int part = second.order[(high + step) % m_partCount]; !inSlice[part])
            child.order[++filled % m_partCount] = part;
    }

    // Rotations belong to parts, not positions, so each can come from either parent whatever the
    // order became.
    for (int part = 0; part < m_partCount; ++part)
        child.rotation[part] = (m_random() & HighestBit ? first : second).rotation[part];
    return child;
}

/// Changes each gene by chance, and one in any case.
template <class Change>
void GeneticAlgorithm::mutateGenes(const Change& change)
{
    bool changed = false;
    for (int gene = 0; gene < m_partCount; ++gene) {
        // The draw is from 0 to 99, so 0 percent never changes a gene here and 100 percent changes
        // them all.
        if (randomIndex(100) < m_mutationPercent) {
            change(gene);
            changed = true;
        }
    }
    if (!changed)
        change(randomIndex(m_partCount));
}

void GeneticAlgorithm::mutate(Individual& child)
{
    // Swapping keeps every part in the order exactly once. A position may be swapped with itself,
    // which changes nothing.
    mutateGenes([&](int position) { std::swap(child.order[position], child.order[randomIndex(m_partCount)]); });
    if (m_problem.rotations > 1)
        mutateGenes([&](int part) { child.rotation[part] = randomIndex(m_problem.rotations); });
}

int GeneticAlgorithm::randomIndex(int count)
{
    // Both bounds are inclusive, so `count` must be at least 1.
    return std::uniform_int_distribution(0, count - 1)(m_random);
}

} // namespace micronest
