/*
 * Nests polygons by a genetic search and keeps the best arrangement found. prepare() turns parts
 * and sheet into integer paths with half the spacing worked in, builds the cache of fit polygons,
 * scores the parts as they lie and evaluates a first generation. Each runIteration() then evolves
 * the search once and turns its best individual back into matrices for the parts as given. Both
 * sources of results go through offer(), which replaces the result only for a better score.
 */
#include "nesting/Nester.h"

#include "foundation/Stopwatch.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "nesting/GeneticAlgorithm.h"
#include "nesting/Preparation.h"

#include <cmath>

namespace micronest {

namespace {

/// The shares of prepare() that go to the geometry and to the first generation.
const std::vector<double> PreparationWeights{1.0, 9.0};

/// Ordered from worse to better.
struct Score {
    int count = 0;
    float ratio = 0.0F;

    // Compares the count before the ratio, as the members are declared: 3 parts at 0.2 beat 2
    // parts at 0.9.
    auto operator<=>(const Score&) const = default;
};

Score scorePlacements(const std::vector<NestPart>& parts)
{
    Score score;
    double area = 0.0;
    Bounds2d box;
    for (const NestPart& part : parts) {
        if (!part.placed)
            continue;
        ++score.count;
        area += part.outline.Area();
        for (const CPolyline2d& hole : part.holes)
            area -= hole.Area();
        for (const Point2d& p : part.outline)
            box.Include(mapPoint(part.transform, p));
    }
    // A box without area leaves the ratio at 0 instead of dividing by zero.
    if (box.Area() > 0.0)
        score.ratio = float(area / box.Area());
    return score;
}

/// Turns a part about its reference point, and takes that point to the position.
Matrix placementMatrix(const Point64& reference, double angle, const Placement& placement)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    Matrix matrix{{{cosine, -sine, 0}, {sine, cosine, 0}, {0, 0, 1}}};
    // The matrix has no shift yet, so mapPoint() only rotates the reference. With the reference at
    // (10, 0), a quarter turn and the position (50, 50), that gives (0, 10) and a shift of (50,
    // 40).
    const Point2d shift = kr::FromIntPoint({placement.x, placement.y}) - mapPoint(matrix, kr::FromIntPoint(reference));
    matrix[0][2] = shift.x;
    matrix[1][2] = shift.y;
    return matrix;
}

} // namespace

Point2d mapPoint(const Matrix& matrix, const Point2d& p)
{
    return {matrix[0][0] * p.x + matrix[0][1] * p.y + matrix[0][2],
            matrix[1][0] * p.x + matrix[1][1] * p.y + matrix[1][2]};
}

// parts, references, problem.parts and problem.holes share one index, and so do an individual's
// placements.
struct Nester::Impl {
    // Each outline grows by half the gap, so two neighbours add up to the whole: a spacing of 8
    // gives 4 + 4. A negative spacing counts as 0.
    double margin() const { return std::max(0.0, options.spacing / 2.0); }

    // The sheet gives up the other half of the gap along its edge. If shrinking leaves nothing,
    // the whole sheet is used.
    Path64 usableSheet() const
    {
        const Path64 whole = toPath(sheet);
        const Path64 inner = deflated(whole, margin());
        return inner.empty() ? whole : inner;
    }

    // Moves the reference point to the origin, so that rotating about the origin turns the part
    // about that point. Holes shrink where the outline grows, since a part inside one needs its
    // gap too.
    void preparePart(const NestPart& part)
    {
        const Point64 reference = references.emplace_back(referencePoint(toPath(part.outline)));
        const auto centred = [&](const CPolyline2d& outline) {
            return translatePath(toPath(outline), {-reference.X, -reference.Y});
        };
        problem.parts.push_back(simplified(inflated(centred(part.outline), margin()), options.tolerance));
        Paths64& holes = problem.holes.emplace_back();
        for (const CPolyline2d& hole : part.holes)
            holes.push_back(simplified(deflated(centred(hole), margin()), options.tolerance));
    }

    bool prepareProblem(const std::shared_ptr<kr::progress>& progress)
    {
        references.clear();
        problem = {{}, {}, {}, options.rotations, options.edgeCandidates, options.allowHoles};
        for (const NestPart& part : parts) {
            if (progress->Killed())
                return false;
            preparePart(part);
        }
        // Comes after the loop, because the cache matches equal parts across the finished lists.
        problem.cache = buildNfpCache(simplified(usableSheet(), options.tolerance), problem.parts, problem.holes,
                                      options.rotations, options.allowHoles, progress);
        return true;
    }

    /// Parts that fit where they lie are the result to beat.
    bool offerCurrentArrangement(const kr::progress& progress)
    {
        const Paths64 room{usableSheet()};
        std::vector<NestPart> arrangement = parts;
        Paths64 fitting;
        for (NestPart& part : arrangement) {
            if (progress.Killed())
                return false;
            const Path64 outline = inflated(toPath(part.outline), margin());
            // Of two parts that overlap, the one added earlier stays and the later one counts as
            // unplaced.
            part.placed = !hasArea(kr::Subtract({outline}, room, kr::NonZero)) &&
                          std::ranges::none_of(fitting, [&](const Path64& other) { return overlaps(outline, other); });
            if (part.placed)
                fitting.push_back(outline);
        }
        offer(std::move(arrangement));
        return true;
    }

    bool startSearch(const std::shared_ptr<kr::progress>& progress)
    {
        search.emplace(problem, options.populationSize, options.mutationPercent,
                       options.seed ? *options.seed : std::random_device()());
        search->initialise();
        progress->Begin(options.populationSize);
        search->evaluate(progress);
        applyBest();
        return !progress->Killed();
    }

    bool applyBest()
    {
        const Individual& best = search->best();
        // Starts from the unplaced parts, so whatever the individual left out stays unplaced with
        // its identity transform.
        std::vector<NestPart> arrangement = parts;
        for (std::size_t i = 0; i < best.placements.size(); ++i) {
            if (!best.placements[i].placed)
                continue;
            arrangement[i].placed = true;
            arrangement[i].transform =
                placementMatrix(references[i], rotationAngle(best.rotation[i], options.rotations), best.placements[i]);
        }
        return offer(std::move(arrangement));
    }

    bool offer(std::vector<NestPart> arrangement)
    {
        const Score offered = scorePlacements(arrangement);
        // An equal score keeps the older result. The score starts at 0 parts, so an arrangement
        // with nothing placed is not accepted and the result stays empty.
        if (!(offered > score))
            return false;
        result = std::move(arrangement);
        score = offered;
        return true;
    }

    NestOptions options;
    CPolyline2d sheet;
    /// All unplaced.
    std::vector<NestPart> parts;

    std::vector<Point64> references;
    NestProblem problem;
    std::optional<GeneticAlgorithm> search;
    bool ready = false;

    std::vector<NestPart> result;
    Score score;
    double searchSeconds = 0.0;
};

Nester::Nester() : m_impl(std::make_unique<Impl>()) {}

Nester::~Nester() = default;

// Call it before prepare(). applyBest() reads the rotations again to turn indices into angles, so
// they must still be those that the search was prepared with.
void Nester::setOptions(const NestOptions& options)
{
    m_impl->options = options;
}

void Nester::addPart(NestPart part)
{
    // Resets the result fields whatever the caller left in them, because arrangements are copied
    // from these parts and count on them being unplaced.
    part.transform = IdentityMatrix;
    part.placed = false;
    m_impl->parts.push_back(std::move(part));
}

void Nester::setSheet(const CPolyline2d& sheet)
{
    m_impl->sheet = sheet;
}

bool Nester::prepare(const std::shared_ptr<kr::progress>& progress)
{
    if (m_impl->parts.empty() || m_impl->sheet.Size() < 3)
        return false;
    const auto stages = progress ? progress : kr::progress::Create();
    stages->Split(PreparationWeights);
    // The order matters: the search needs the prepared problem, and the current arrangement sets
    // the score to beat. A step that fails or is cancelled skips the rest and leaves the nester
    // not ready.
    m_impl->ready = m_impl->prepareProblem(stages->Child(0)) && m_impl->offerCurrentArrangement(*stages) &&
                    m_impl->startSearch(stages->Child(1));
    return m_impl->ready;
}

bool Nester::isReady() const
{
    return m_impl->ready;
}

bool Nester::runIteration(const std::shared_ptr<kr::progress>& progress)
{
    if (!isReady())
        return false;
    // Restarts the count, so that nfpUsage() speaks of this iteration alone.
    m_impl->problem.cache.clearUsage();
    if (progress)
        progress->Begin(m_impl->options.populationSize, L"Nesting...");
    const kr::Stopwatch stopwatch;
    m_impl->search->evolve(progress);
    // Covers evolve() only; the first generation, evaluated in prepare(), is not counted.
    m_impl->searchSeconds += stopwatch.Seconds();
    return m_impl->applyBest();
}

const std::vector<NestPart>& Nester::placements() const
{
    return m_impl->result;
}

float Nester::bestRatio() const
{
    return m_impl->score.ratio;
}

double Nester::nfpUsage() const
{
    const NfpCache::Usage usage = m_impl->problem.cache.usage();
    return usage.possible > 0 ? double(usage.used) / double(usage.possible) : 0.0;
}

double Nester::totalSeconds() const
{
    return m_impl->searchSeconds;
}

} // namespace micronest
