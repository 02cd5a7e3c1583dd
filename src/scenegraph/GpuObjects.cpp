/*
 * Creates GPU objects, warning when that fails, fills vertex buffers and grows the slot buffers
 * that hold per-draw data. What QRhi allocates goes straight into a unique_ptr before it is
 * created, so a failure gives null and leaks nothing. Uploads are only queued in the frame's
 * update batch and reach the GPU once that batch is submitted.
 */
#include "scenegraph/GpuObjects.h"

#include "foundation/Stopwatch.h"

#include <limits>

namespace sg {
namespace {

constexpr int MostWarnings = 20;

/// Each type of object has its own allowance of warnings.
template <class Object>
bool createOrWarn(Object& object, const char* what)
{
    static int warnings = 0;
    if (object.create())
        return true;
    if (warnings < MostWarnings) {
        ++warnings;
        qWarning("RenderContext: failed to create %s (GPU/system memory exhausted?)", what);
    }
    return false;
}

template <class Object>
std::unique_ptr<Object> ownIfCreated(Object* allocated, const char* what)
{
    std::unique_ptr<Object> object(allocated);
    if (!createOrWarn(*object, what))
        object.reset();
    return object;
}

} // namespace

void RetireLists::releaseRetired()
{
    // Bindings go first, since they refer to the buffers and textures in the other lists.
    m_bindings.clear();
    m_buffers.clear();
    m_textures.clear();
}

BufferPtr created(QRhiBuffer* buffer, const char* what)
{
    return ownIfCreated(buffer, what);
}

GpuTexturePtr created(QRhiTexture* texture, const char* what)
{
    return ownIfCreated(texture, what);
}

BindingsPtr created(QRhiShaderResourceBindings* bindings, const char* what)
{
    return ownIfCreated(bindings, what);
}

VertexBuffer uploadVertices(Frame& frame, std::span<const std::byte> data, int floatsPerVertex, QRhiBuffer::Type type,
                            const char* what, BuildStats& stats)
{
    const std::size_t count = data.size() / (floatsPerVertex * sizeof(float));
    // Counted before the checks, so empty and failed builds show up in the statistics too.
    ++stats.builds;
    stats.verts += count;
    stats.bytes += data.size();
    if (count == 0 || data.size() > std::size_t(std::numeric_limits<int>::max()))
        return {};

    const int bytes = int(data.size());
    const kr::Stopwatch creating;
    BufferPtr buffer = created(frame.rhi.newBuffer(type, QRhiBuffer::VertexBuffer, bytes), what);
    stats.create += creating.Milliseconds();
    if (!buffer)
        return {};

    const kr::Stopwatch queueing;
    if (type == QRhiBuffer::Dynamic)
        frame.updates->updateDynamicBuffer(buffer.get(), 0, bytes, data.data());
    else
        frame.updates->uploadStaticBuffer(buffer.get(), 0, bytes, data.data());
    stats.uploadEnq += queueing.Milliseconds();
    return {std::move(buffer), int(count)};
}

// Offsets into a uniform buffer must be aligned: where the alignment is 256, slots of 80 bytes lie
// 256 apart. The size of 0 is replaced in reserve().
SlotBuffer::SlotBuffer(QRhi& rhi, QRhiBuffer::UsageFlag usage, int slotBytes, int initialSlots, const char* what)
    : m_slotBytes(slotBytes), m_stride(usage == QRhiBuffer::UniformBuffer ? rhi.ubufAligned(slotBytes) : slotBytes),
      m_what(what), m_buffer(rhi.newBuffer(QRhiBuffer::Dynamic, usage, 0))
{
    reserve(initialSlots);
}

bool SlotBuffer::reserve(int count)
{
    if (count > m_capacity) {
        m_buffer->setSize(count * m_stride);
        // A failure sets the capacity to 0, so the next call that needs a slot tries again.
        m_capacity = createOrWarn(*m_buffer, m_what) ? count : 0;
    }
    return count <= m_capacity;
}

} // namespace sg
