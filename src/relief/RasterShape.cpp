#include "relief/RasterShape.h"

#include "foundation/progress.h"
#include "relief/vlArtDoc.h"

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
    const auto built = std::static_pointer_cast<RasterShape>(clone());
    built->rebuildRelief(document);
    if (built->transform() == transform() || *built->ownRelief() != *ownRelief())
        return {};
    return transform() * built->transform().inverse().value_or(mat3());
}
