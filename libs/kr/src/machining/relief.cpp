/*
 * Creates, fills and measures a height map whose samples lie in one vector, row after row.
 * Construction and resizing end with either a full grid or a 0 x 0 map, so a failed size never
 * leaves dimensions without samples. Measuring and binarizing pass over empty cells, except that
 * the maximum counts them.
 */
#include "machining/relief.h"

#include "foundation/fnv_hash.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

namespace art {

relief::relief(int width, int height, float value)
{
    allocate(width, height, value);
}

relief::relief(int width, int height, std::vector<float> samples)
{
    if (width <= 0 || height <= 0 || samples.size() != std::size_t(width) * height)
        return;
    m_samples = std::move(samples);
    m_width = width;
    m_height = height;
}

void relief::allocate(int width, int height, float value)
{
    *this = relief();
    // The sides are tested before the product, as a negative one would convert to a huge size. A
    // count above max_size would make assign throw length_error, which the handler below does not
    // catch.
    if (width <= 0 || height <= 0 || std::size_t(width) * height > m_samples.max_size())
        return;
    try {
        m_samples.assign(std::size_t(width) * height, value);
        // The sides are set only after the samples exist, so a failed allocation leaves them 0.
        m_width = width;
        m_height = height;
    } catch (const std::bad_alloc&) {
        // Callers that need samples test hasSamples().
    }
}

void relief::resize(int width, int height)
{
    allocate(width, height, 0.0f);
}

void relief::fill(float value)
{
    std::ranges::fill(m_samples, value);
}

void relief::binarize(bool invert)
{
    map([invert](float sample) {
        if (isEmpty(sample))
            return sample;
        // A sample of 2.5 gives 1, or 0 when inverted; a sample of 0 gives 0, or 1 when inverted.
        return (sample > 0.0f) != invert ? 1.0f : 0.0f;
    });
}

float relief::maxHeight() const
{
    return hasSamples() ? std::ranges::max(m_samples) : 0.0f;
}

float relief::minHeight() const
{
    if (!hasSamples())
        return 0.0f;
    float lowest = m_samples.front();
    for (const float sample : m_samples) {
        // An empty start value gives way to the first real height: -10000, 3, 1 goes to 3 and then
        // to 1.
        if (!isEmpty(sample) && (isEmpty(lowest) || sample < lowest))
            lowest = sample;
    }
    return lowest;
}

bool relief::isUniform() const
{
    return std::ranges::adjacent_find(m_samples, std::not_equal_to()) == m_samples.end();
}

std::uint64_t relief::hash() const
{
    kr::fnv_hash hash;
    hash.Add(std::int64_t(m_width));
    hash.Add(std::int64_t(m_height));
    // Hashes bit patterns, so 0.0 and -0.0 hash differently although they compare equal.
    for (const float sample : m_samples)
        hash.Add(std::bit_cast<std::int32_t>(sample));
    return hash.value;
}

std::shared_ptr<relief> relief::clone() const
{
    return std::make_shared<relief>(*this);
}

std::shared_ptr<relief> relief::blankCopy() const
{
    return std::make_shared<relief>(m_width, m_height, 0.0f);
}

} // namespace art
