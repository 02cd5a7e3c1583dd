#pragma once

// Making GPU objects and getting rid of them, as the pipelines and all caches do.

#include "scenegraph/FrameStats.h"
#include "scenegraph/RhiSupport.h"

namespace sg {

using BufferPtr = std::unique_ptr<QRhiBuffer>;
using GpuTexturePtr = std::unique_ptr<QRhiTexture>;
using BindingsPtr = std::unique_ptr<QRhiShaderResourceBindings>;

/// GPU objects that have left a cache, kept until no frame can be using them.
class RetireLists {
public:
    void retire(BufferPtr& buffer) { m_buffers.push_back(std::move(buffer)); }
    void retire(GpuTexturePtr& texture) { m_textures.push_back(std::move(texture)); }
    void retire(BindingsPtr& bindings) { m_bindings.push_back(std::move(bindings)); }
    void releaseRetired();

    /// Takes the entries that pass `test` out of a map. Each hands over its objects in `retireInto`.
    template <class Map, class Test>
    void retireWhere(Map& cache, Test test)
    {
        for (auto place = cache.begin(); place != cache.end();) {
            if (test(place->second)) {
                place->second.retireInto(*this);
                place = cache.erase(place);
            } else {
                ++place;
            }
        }
    }

private:
    std::vector<GpuTexturePtr> m_textures;
    std::vector<BufferPtr> m_buffers;
    std::vector<BindingsPtr> m_bindings;
};

/// The frame that is being built.
struct Frame {
    /// What has not been used for more than this many frames is evicted.
    static constexpr std::uint64_t StaleAfter = 120;

    bool isStale(std::uint64_t lastUsed) const { return number - lastUsed > StaleAfter; }

    template <class Value>
    void write(QRhiBuffer* buffer, int offset, const Value& value)
    {
        updates->updateDynamicBuffer(buffer, offset, sizeof value, &value);
    }

    void writeVertices(QRhiBuffer* buffer, int offset, const std::vector<float>& vertices)
    {
        updates->updateDynamicBuffer(buffer, offset, int(vertices.size() * sizeof(float)), vertices.data());
    }

    QRhi& rhi;
    QRhiResourceUpdateBatch* updates;
    RetireLists& retired;
    std::uint64_t number;
    FrameStats stats{};
};

/// Create what QRhi has just allocated. On failure they warn, naming it `what`, and give null.
BufferPtr created(QRhiBuffer* buffer, const char* what);
GpuTexturePtr created(QRhiTexture* texture, const char* what);
BindingsPtr created(QRhiShaderResourceBindings* bindings, const char* what);

/// Vertices on the GPU. Without any, or after a failure, there is no buffer.
struct VertexBuffer {
    BufferPtr buffer;
    int count = 0;
};

VertexBuffer uploadVertices(Frame& frame, std::span<const std::byte> data, int floatsPerVertex, QRhiBuffer::Type type,
                            const char* what, BuildStats& stats);

/// A buffer with one slot for each draw of a frame. It grows in place, so that bindings to it stay good.
class SlotBuffer {
public:
    SlotBuffer(QRhi& rhi, QRhiBuffer::UsageFlag usage, int slotBytes, int initialSlots, const char* what);

    /// Makes room for `count` slots; growing loses what they held. False when there is no such memory.
    bool reserve(int count);
    int capacity() const { return m_capacity; }
    int slotBytes() const { return m_slotBytes; }
    int offsetOf(int slot) const { return slot * m_stride; }
    QRhiBuffer* buffer() const { return m_buffer.get(); }

private:
    int m_slotBytes;
    int m_stride;
    int m_capacity = 0;
    const char* m_what;
    BufferPtr m_buffer;
};

} // namespace sg
