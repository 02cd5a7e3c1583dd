#include "relief/RasterShape.h"

#include "foundation/progress.h"
#include "relief/vlArtDoc.h"

#include <algorithm>
#include <cmath>

namespace {

/// Unless the component has been resized, its samples are as large as the cells that it was built on. How many cells
/// there were is not known, so this grid has room for the map beyond the present stock.
art::ReliefGrid likelyGridOf(const art::Component& component, art::ReliefGrid grid)
{
    const double sampleSize = std::hypot(component.transform().m[0], component.transform().m[3]);
    const auto count = [&](int cells, int samples) {
        return static_cast<int>(std::fmin(cells * grid.sampleSize / sampleSize + samples, art::relief::MaxSide));
    };
    grid.countX = count(grid.countX, component.ownRelief()->width());
    grid.countY = count(grid.countY, component.ownRelief()->height());
    grid.sampleSize = sampleSize;
    return grid;
}

/// Whether `part` is `whole`, or what the far edges of a smaller stock leave of it.
bool isCutFrom(const art::relief& part, const art::relief& whole)
{
    if (part.width() > whole.width() || part.height() > whole.height())
        return false;
    for (int y = 0; y < part.height(); ++y) {
        if (!std::equal(part.row(y), part.row(y) + part.width(), whole.row(y)))
            return false;
    }
    return true;
}

} // namespace

RasterShape::RasterShape(const std::string& name) : ModelShape(name)
{
    constexpr double PlaceholderSampleSize = 0.1;
    setRelief(std::make_shared<art::relief>(1, 1, 0.0f), PlaceholderSampleSize);
}

bool RasterShape::rebuildRelief(const vlArtDoc& document, const std::shared_ptr<kr::progress>& progress)
{
    if (const std::uint64_t hash = parameterHash(); hash != m_lastHash) {
        setRelief(buildRelief(document.composite()), document.composite().grid().sampleSize);
        m_lastHash = hash;
    }
    if (progress)
        progress->Finish();
    return true;
}

mat3 RasterShape::handPlacement(const vlArtDoc& document) const
{
    art::ComponentPtr built = builtOn(document.composite());
    if (*built->ownRelief() != *ownRelief()) {
        const art::ReliefGrid grid = likelyGridOf(*this, document.composite().grid());
        if (!grid.isValid())
            return {};
        art::ArtDocComposite earlier;
        earlier.setGrid(grid);
        built = builtOn(earlier);
        if (!isCutFrom(*ownRelief(), *built->ownRelief()))
            return {};
    }
    return built->transform() == transform() ? mat3() : transform() * built->transform().inverse().value_or(mat3());
}

art::ComponentPtr RasterShape::builtOn(const art::ArtDocComposite& composite) const
{
    const art::ComponentPtr built = clone();
    built->setRelief(buildRelief(composite), composite.grid().sampleSize);
    return built;
}
