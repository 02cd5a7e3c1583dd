#pragma once

#include "machining/ReliefGrid.h"
#include "machining/relief.h"
#include "relief/DocResolution.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace art {

class ArtDocComposite;
class Component;

namespace Doc {

/// Sizes the grid for a stock of `width` x `height` millimetres and installs an empty map.
void init(ArtDocComposite& composite, double width, double height, DocResolution preset);

/// Merges the components in order into an empty map and installs it; false when nothing was stale.
bool rebuildComposite(ArtDocComposite& composite, const std::vector<std::shared_ptr<Component>>& components);

} // namespace Doc

/// The height map over the whole stock, with its grid. An installed map is never written to, so
/// any thread may take it and keep it.
class ArtDocComposite {
public:
    /// Installs an empty map and calls the change callbacks.
    void reset();

    /// Installs an empty map of that grid and marks the composite stale.
    void setGrid(const ReliefGrid& grid);
    ReliefGrid grid() const;
    DocResolution preset() const;

    ConstReliefPtr compositeRelief() const;
    /// A new map of the composite's size, filled with `value`.
    ReliefPtr blankRelief(float value = 0.0f) const;
    /// Installs a finished map and clears the stale flag.
    void setCompositeRelief(ConstReliefPtr map);

    void markStale();
    bool isStale() const;

    /// The height at the cell nearest to a point; `relief::Empty` outside the grid.
    double heightAt(double x, double y) const;

    /// Called after a reset to empty; each under an id from `kr::NextTaskId`.
    std::vector<std::pair<int, std::function<void()>>> changeCallbacks;
    /// Called with (done, total) on the thread that rebuilds.
    std::vector<std::pair<int, std::function<void(int, int)>>> progressCallbacks;

private:
    friend void Doc::init(ArtDocComposite&, double, double, DocResolution);

    mutable std::mutex m_mutex;
    DocResolution m_preset = DocResolution::OneMillion;
    ConstReliefPtr m_composite = std::make_shared<relief>();
    ReliefGrid m_grid;
    bool m_stale = false;
};

} // namespace art
