#pragma once

#include "scenegraph/GpuObjects.h"

namespace sg {

/// Reads a baked shader. When that fails it warns, and what the shader would draw goes missing.
QShader loadShader(const QString& resourcePath);

/// The GPU objects that last as long as their QRhi: a pipeline for each kind of item, and what it binds.
class Pipelines {
public:
    using PipelinePtr = std::unique_ptr<QRhiGraphicsPipeline>;

    Pipelines(QRhi& rhi, QRhiRenderPassDescriptor* pass);

    /// Bindings, not yet created, that suit the surface pipelines and the textured one.
    QRhiShaderResourceBindings* newSurfaceBindings(QRhiBuffer* uniforms, QRhiTexture* texture) const;
    QRhiShaderResourceBindings* newTexturedBindings(QRhiTexture* texture) const;

    BufferPtr thinLineUniforms;
    BufferPtr litUniforms;
    BufferPtr fatLineUniforms;
    BufferPtr backgroundVertices;
    SlotBuffer lineStyles;
    SlotBuffer heightMapUniforms;
    SlotBuffer texturedUniforms;
    SlotBuffer quadVertices;

private:
    struct Recipe;

    void buildPipelines(QRhiRenderPassDescriptor* pass);
    PipelinePtr build(const Recipe& recipe, QRhiRenderPassDescriptor* pass);
    QRhiShaderResourceBindings* newBindings(std::initializer_list<QRhiShaderResourceBinding> list) const;

    QRhi& m_rhi;
    BufferPtr m_placeholderUniforms;
    GpuTexturePtr m_placeholderTexture;
    std::unique_ptr<QRhiSampler> m_surfaceSampler;
    std::unique_ptr<QRhiSampler> m_texturedSampler;
    std::vector<BindingsPtr> m_bindings;

public:
    // Last, so that they go before all that they refer to.
    PipelinePtr background;
    PipelinePtr lit;
    PipelinePtr surfaceCulled;
    PipelinePtr surfaceDoubleSided;
    PipelinePtr heightMap;
    PipelinePtr thinLine;
    PipelinePtr fatLine;
    PipelinePtr textured;
};

} // namespace sg
