/*
 * Keeps the height map of the stock together with its grid, and rebuilds that map from a list of
 * components. A rebuild merges them in list order into a blank map that nobody else can see yet,
 * then swaps it in under the mutex, so a reader gets either the old map or the finished one. Blank
 * maps take their size from the installed map, so the grid has to be set before a rebuild.
 * Callbacks run with the mutex released and may therefore query the composite.
 */
#include "relief/ArtDocComposite.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "relief/Component.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int ProgressTotal = 1000;

double targetCells(DocResolution preset)
{
    switch (preset) {
    case DocResolution::TwoMillion:
        return 2e6;
    case DocResolution::FourMillion:
        return 4e6;
    case DocResolution::TwentyMillion:
        return 20e6;
    case DocResolution::FiftyMillion:
        return 50e6;
    case DocResolution::OneMillion:
        break;
    }
    // Also the result for a value that matches no enumerator.
    return 1e6;
}

/// Long, narrow stock gets fewer cells than the preset's, since a longer map could not be read back.
ReliefGrid gridFor(double width, double height, DocResolution preset)
{
    constexpr double MaxSide = relief::MaxSide;
    const double aspect = height / width;
    // Columns times rows should come to about the target. Stock of 200 x 100 mm at one million
    // cells has an aspect of 0.5, so sqrt(1e6 / 0.5) = 1414.2 is rounded up to 1415 columns, and
    // 707.5 up to 708 rows, if MaxSide allows it. The last term limits the columns so that the
    // rows of tall stock stay within MaxSide too; it can reach 0, hence the lower bound of 1
    // below.
    const double across = std::min({std::sqrt(targetCells(preset) / aspect), MaxSide, std::floor(MaxSide / aspect)});
    const double countX = std::max(1.0, std::ceil(across));
    // The rows follow from the rounded columns: over a strip that they left out, a cutter would go to the bottom.
    const double countY = std::clamp(std::ceil(height * countX / width), 1.0, MaxSide);
    return {width / countX, 1.0, static_cast<int>(countX), static_cast<int>(countY)};
}

/// A map that silently lacked its samples would be machined as an empty relief.
ReliefPtr allocateRelief(int width, int height, float value)
{
    auto map = std::make_shared<relief>(width, height, value);
    if (map->width() != width)
        throw std::bad_alloc();
    return map;
}

void installEmpty(ArtDocComposite& composite)
{
    // The blank map has the size of the installed one, so emptying keeps the grid's dimensions.
    composite.setCompositeRelief(composite.blankRelief(relief::Empty));
    for (const auto& [id, callback] : composite.changeCallbacks)
        callback();
}

void reportProgress(const ArtDocComposite& composite, int done)
{
    for (const auto& [id, callback] : composite.progressCallbacks)
        callback(done, ProgressTotal);
}

} // namespace

void Doc::init(ArtDocComposite& composite, double width, double height, DocResolution preset)
{
    // Written as a negation so that NaN is rejected as well; the product catches infinite sides
    // and an overflowing area.
    if (!(width > 0.0 && height > 0.0 && std::isfinite(width * height))) {
        const std::scoped_lock lock(composite.m_mutex);
        composite.m_composite = std::make_shared<relief>();
        return;
    }

    const ReliefGrid grid = gridFor(width, height, preset);
    kr::LogInfo(fmt::format("getDimensionsFromResolution  {},{} mm -> {},{} px,  {} total pixels", width, height,
                            grid.countX, grid.countY, grid.countX * grid.countY));
    kr::LogInfo(fmt::format("art::Doc::init  dx={}", grid.sampleSize));
    auto map = std::make_shared<relief>(grid.countX, grid.countY, relief::Empty);

    const std::scoped_lock lock(composite.m_mutex);
    composite.m_preset = preset;
    composite.m_grid = grid;
    composite.m_composite = std::move(map);
}

bool Doc::rebuildComposite(ArtDocComposite& composite, const ComponentList& components)
{
    // Without components the stale flags are not consulted: the map is emptied, the change
    // callbacks run and the result is true. The merging path below runs the progress callbacks
    // instead.
    if (components.empty()) {
        installEmpty(composite);
        return true;
    }
    // A component that has left the list cannot report itself here, so whoever removes or reorders
    // components has to call markStale().
    if (!composite.isStale() && std::ranges::none_of(components, &Component::isStale))
        return false;

    kr::LogInfo("art::Doc::rebuildComposite()");
    const kr::Stopwatch stopwatch;
    const ReliefPtr map = composite.blankRelief(relief::Empty);
    const double sampleSize = composite.grid().sampleSize;
    reportProgress(composite, 0);
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Reports the middle of each component's share: four components give 125, 375, 625 and
        // 875.
        reportProgress(composite, static_cast<int>((i + 0.5) * ProgressTotal / components.size()));
        components[i]->merge(*map, sampleSize);
    }
    reportProgress(composite, ProgressTotal);
    kr::LogInfo(fmt::format("art::Doc::rebuildComposite() complete in {:.0f}ms", stopwatch.Milliseconds()));
    // Installed after the last merge, because readers use an installed map without holding the
    // lock.
    composite.setCompositeRelief(map);
    return true;
}

void ArtDocComposite::reset()
{
    {
        // The lock must end before installEmpty(), which locks the same non-recursive mutex again.
        const std::scoped_lock lock(m_mutex);
        m_preset = DocResolution::OneMillion;
    }
    installEmpty(*this);
}

void ArtDocComposite::setGrid(const ReliefGrid& grid)
{
    auto map = std::make_shared<relief>(grid.countX, grid.countY, relief::Empty);
    // Grid and map change under one lock, so heightAt() cannot pair the new grid with the old map.
    // The stale flag makes the next rebuild run even if no component changed.
    const std::scoped_lock lock(m_mutex);
    m_grid = grid;
    m_composite = std::move(map);
    m_stale = true;
}

ReliefGrid ArtDocComposite::grid() const
{
    const std::scoped_lock lock(m_mutex);
    return m_grid;
}

DocResolution ArtDocComposite::preset() const
{
    const std::scoped_lock lock(m_mutex);
    return m_preset;
}

ConstReliefPtr ArtDocComposite::compositeRelief() const
{
    const std::scoped_lock lock(m_mutex);
    return m_composite;
}

ReliefPtr ArtDocComposite::blankRelief(float value) const
{
    const ConstReliefPtr installed = compositeRelief();
    return allocateRelief(installed->width(), installed->height(), value);
}

void ArtDocComposite::setCompositeRelief(ConstReliefPtr map)
{
    const std::scoped_lock lock(m_mutex);
    // The swap moves the old map into the parameter, which outlives the lock, so a large map is
    // not freed while other threads wait.
    m_composite.swap(map);
    m_stale = false;
}

void ArtDocComposite::markStale()
{
    const std::scoped_lock lock(m_mutex);
    m_stale = true;
}

bool ArtDocComposite::isStale() const
{
    const std::scoped_lock lock(m_mutex);
    return m_stale;
}

double ArtDocComposite::heightAt(double x, double y) const
{
    const std::scoped_lock lock(m_mutex);
    int column = 0;
    int row = 0;
    // Stays at this value when toCell() rejects the point.
    float height = relief::Empty;
    if (m_grid.toCell(x, y, column, row))
        m_composite->tryGet(column, row, height);
    return height;
}

} // namespace art
