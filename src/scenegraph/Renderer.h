#pragma once

#include "scenegraph/FatLineBatches.h"
#include "scenegraph/GeometryCache.h"
#include "scenegraph/Pipelines.h"
#include "scenegraph/RenderState.h"
#include "scenegraph/TextureCache.h"

namespace sg {

/// Draws render states with one QRhi, and owns every GPU object that this takes. It must go before the QRhi does.
class Renderer {
public:
    Renderer(QRhi& rhi, QRhiRenderPassDescriptor* pass);

    /// Records the frame, and takes from `state` what was meant for this frame only.
    FrameStats renderFrame(RenderState& state, QRhiCommandBuffer& commands, QRhiRenderTarget& target);

    bool belongsTo(const QRhi* rhi) const { return rhi == &m_rhi; }

private:
    /// One draw call. The passes of a frame fill it in by and by.
    struct Draw {
        const DrawItem* item = nullptr;
        const LineStyle* style = nullptr;
        QRhiBuffer* vertices = nullptr;
        int vertexCount = 0;
        int vertexOffset = 0;
        QRhiShaderResourceBindings* bindings = nullptr; ///< Null for the pipeline's own.
        std::optional<QRhiCommandBuffer::DynamicOffset> slot{};
    };

    std::vector<Draw>& drawsOf(DrawKind kind) { return m_draws[std::size_t(kind)]; }

    void resolveVertices(const DrawList& items, Frame& frame);
    void resolveTextures(Frame& frame);
    void writeUniforms(const RenderState& state, const QSize& pixels, Frame& frame);
    void writeSurfaceUniforms(const RenderState& state, const QMatrix4x4& mvp, Frame& frame);
    void writeHeightMapUniforms(const LitUniforms& lit, Frame& frame);
    void writeQuads(const QMatrix4x4& mvp, Frame& frame);
    void writeLineStyles(Frame& frame);
    void recordPass(QRhiCommandBuffer& commands, QRhiRenderTarget& target, Frame& frame);
    QRhiGraphicsPipeline* pipelineOf(const DrawItem& item) const;
    void cleanUp(RenderState& state, Frame& frame);

    QRhi& m_rhi;
    Pipelines m_pipelines;
    GeometryCache m_geometries;
    TextureCache m_textures;
    FatLineBatches m_batches;
    RetireLists m_retired;
    std::uint64_t m_frameCounter = 0;
    std::array<std::vector<Draw>, DrawKinds> m_draws;

    // What the GPU holds, so that it is not sent again.
    std::optional<CornerColours> m_background;
    std::vector<std::optional<LineStyle>> m_styleShadow;
};

} // namespace sg
