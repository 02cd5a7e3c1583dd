/*
 * Builds the pipeline for each kind of item, with the uniform buffers, samplers and bindings it
 * draws with. The constructor makes the buffers, the placeholder texture and the samplers first,
 * since buildPipelines() puts them into bindings. Each pipeline is described by a Recipe, from
 * which build() loads two shaders and sets the vertex layout, depth and blend state. Surfaces and
 * textured quads are drawn with other bindings than their pipeline was built with, and the two
 * must agree in layout.
 */
#include "scenegraph/Pipelines.h"

#include "scenegraph/Expansion.h"
#include "scenegraph/Uniforms.h"

#include <QFile>

namespace sg {
namespace {

using Binding = QRhiShaderResourceBinding;

constexpr int InitialStyleSlots = 64;
constexpr int QuadBytes = QuadVertices * QuadFloats * sizeof(float);
constexpr int BackgroundBytes = QuadVertices * BackgroundFloats * sizeof(float);
const Binding::StageFlags BothStages = Binding::VertexStage | Binding::FragmentStage;

/// A failure of a fixed object is left to QRhi's own warnings.
template <class Object>
std::unique_ptr<Object> fixed(Object* object)
{
    // Unlike created(), this gives the object back even when create() fails, so a failure does not
    // show as null.
    object->create();
    return std::unique_ptr<Object>(object);
}

BufferPtr uniformBuffer(QRhi& rhi, int bytes)
{
    return fixed(rhi.newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, bytes));
}

Binding uniformsAt(int binding, QRhiBuffer* buffer)
{
    return Binding::uniformBuffer(binding, BothStages, buffer);
}

Binding slotAt(int binding, const SlotBuffer& buffer)
{
    // A draw sees only one slot, and must pass that slot's offset for this binding number.
    return Binding::uniformBufferWithDynamicOffset(binding, BothStages, buffer.buffer(), buffer.slotBytes());
}

Binding textureAt(int binding, QRhiTexture* texture, QRhiSampler* sampler)
{
    return Binding::sampledTexture(binding, Binding::FragmentStage, texture, sampler);
}

/// Attributes of so many floats each, packed one after the other.
QRhiVertexInputLayout vertexLayout(const std::vector<int>& attributeFloats)
{
    using Attribute = QRhiVertexInputAttribute;
    // Indexed by the number of floats less one, so an attribute may have 1 to 3 of them.
    constexpr Attribute::Format formats[] = {Attribute::Float, Attribute::Float2, Attribute::Float3};
    std::vector<Attribute> attributes;
    quint32 offset = 0;
    // Floats of {3, 3, 1, 1} give the offsets 0, 12, 24 and 28 and a stride of 32 bytes.
    for (const int floats : attributeFloats) {
        attributes.push_back(Attribute(0, int(attributes.size()), formats[floats - 1], offset));
        offset += floats * sizeof(float);
    }
    QRhiVertexInputLayout layout;
    layout.setBindings({QRhiVertexInputBinding(offset)});
    layout.setAttributes(attributes.cbegin(), attributes.cend());
    return layout;
}

QRhiGraphicsPipeline::TargetBlend alphaBlend()
{
    QRhiGraphicsPipeline::TargetBlend blend;
    blend.enable = true;
    blend.srcColor = QRhiGraphicsPipeline::SrcAlpha;
    blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    // With One, a source alpha of 0.5 over an opaque target gives 0.5 + 1 * 0.5 = 1. SrcAlpha here
    // would give 0.75 and leave the target partly transparent.
    blend.srcAlpha = QRhiGraphicsPipeline::One;
    blend.dstAlpha = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    return blend;
}

} // namespace

QShader loadShader(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Shader file not found: %s", qPrintable(resourcePath));
        return {};
    }
    const QShader shader = QShader::fromSerialized(file.readAll());
    if (!shader.isValid())
        qWarning("Shader failed to deserialize: %s", qPrintable(resourcePath));
    return shader;
}

// The defaults suit opaque triangles seen from both sides; a recipe names only what differs.
struct Pipelines::Recipe {
    QString program;
    std::vector<int> attributeFloats;
    QRhiShaderResourceBindings* bindings; ///< Taken over by build().
    QRhiGraphicsPipeline::Topology topology = QRhiGraphicsPipeline::Triangles;
    QRhiGraphicsPipeline::CullMode cull = QRhiGraphicsPipeline::None;
    bool depthTest = true;
    bool depthWrite = true;
    bool blend = false;
};

// Members are set in the order of their declaration, and the pipelines, declared last, stay null
// until the body runs. Slot buffers that start with one slot grow when a frame needs more.
Pipelines::Pipelines(QRhi& rhi, QRhiRenderPassDescriptor* pass)
    : thinLineUniforms(uniformBuffer(rhi, sizeof(Mat4))), litUniforms(uniformBuffer(rhi, sizeof(LitUniforms))),
      fatLineUniforms(uniformBuffer(rhi, sizeof(FatLineUniforms))),
      backgroundVertices(fixed(rhi.newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, BackgroundBytes))),
      lineStyles(rhi, QRhiBuffer::UniformBuffer, sizeof(LineStyleUniforms), InitialStyleSlots, "fat-line style buffer"),
      heightMapUniforms(rhi, QRhiBuffer::UniformBuffer, sizeof(HeightMapUniforms), 1, "height-map uniform buffer"),
      texturedUniforms(rhi, QRhiBuffer::UniformBuffer, sizeof(TexturedUniforms), 1, "textured uniform buffer"),
      quadVertices(rhi, QRhiBuffer::VertexBuffer, QuadBytes, 1, "vertex buffer"), m_rhi(rhi),
      m_placeholderUniforms(uniformBuffer(rhi, sizeof(SurfaceUniforms))),
      m_placeholderTexture(fixed(rhi.newTexture(QRhiTexture::RGBA8, QSize(1, 1)))),
      m_surfaceSampler(fixed(rhi.newSampler(QRhiSampler::Linear, QRhiSampler::Nearest, QRhiSampler::None,
                                            QRhiSampler::Repeat, QRhiSampler::Repeat))),
      m_texturedSampler(fixed(rhi.newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
                                             QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge)))
{
    buildPipelines(pass);
}

QRhiShaderResourceBindings* Pipelines::newBindings(std::initializer_list<Binding> list) const
{
    QRhiShaderResourceBindings* bindings = m_rhi.newShaderResourceBindings();
    bindings->setBindings(list);
    return bindings;
}

QRhiShaderResourceBindings* Pipelines::newSurfaceBindings(QRhiBuffer* uniforms, QRhiTexture* texture) const
{
    // The whole buffer is bound, so surfaces with different uniforms need different buffers, and a
    // draw passes no offset.
    return newBindings({uniformsAt(0, uniforms), textureAt(1, texture, m_surfaceSampler.get())});
}

QRhiShaderResourceBindings* Pipelines::newTexturedBindings(QRhiTexture* texture) const
{
    // Textured quads share one uniform buffer, so these bindings differ only in their texture and
    // the draw picks the slot.
    return newBindings({slotAt(0, texturedUniforms), textureAt(1, texture, m_texturedSampler.get())});
}

void Pipelines::buildPipelines(QRhiRenderPassDescriptor* pass)
{
    // The pipeline needs these bindings only for their layout. The placeholders fill the places,
    // and a surface draw brings bindings with its own uniforms and texture.
    const auto surface = [&](QRhiGraphicsPipeline::CullMode cull) {
        return build({.program = "surface",
                      .attributeFloats = {3},
                      .bindings = newSurfaceBindings(m_placeholderUniforms.get(), m_placeholderTexture.get()),
                      .cull = cull},
                     pass);
    };
    lit = build({.program = "lit",
                 .attributeFloats = {3, 3, 3},
                 .bindings = newBindings({uniformsAt(0, litUniforms.get())}),
                 .cull = QRhiGraphicsPipeline::Back},
                pass);
    surfaceCulled = surface(QRhiGraphicsPipeline::Back);
    surfaceDoubleSided = surface(QRhiGraphicsPipeline::None);
    heightMap = build(
        {.program = "heightmap", .attributeFloats = {3, 3, 3}, .bindings = newBindings({slotAt(0, heightMapUniforms)})},
        pass);
    // This topology takes vertices in pairs, so a polyline has to be stored as separate segments:
    // three points make four vertices.
    thinLine = build({.program = "triangle",
                      .attributeFloats = {3, 3},
                      .bindings = newBindings({uniformsAt(0, thinLineUniforms.get())}),
                      .topology = QRhiGraphicsPipeline::Lines},
                     pass);
    // Soft edges are blended, so no depth is written: a nearly clear edge would otherwise hide
    // lines drawn later behind it.
    fatLine = build({.program = "fatline",
                     .attributeFloats = {3, 3, 1, 1},
                     .bindings = newBindings({uniformsAt(0, fatLineUniforms.get()), slotAt(1, lineStyles)}),
                     .depthWrite = false,
                     .blend = true},
                    pass);
    // With depth test and write both off, it leaves the cleared depth untouched for all that is
    // drawn after it.
    background = build({.program = "background",
                        .attributeFloats = {2, 3},
                        .bindings = newBindings({}),
                        .depthTest = false,
                        .depthWrite = false},
                       pass);
    textured = build({.program = "textured",
                      .attributeFloats = {3, 2},
                      .bindings = newTexturedBindings(m_placeholderTexture.get()),
                      .blend = true},
                     pass);
}

/// Null when the pipeline cannot be created.
Pipelines::PipelinePtr Pipelines::build(const Recipe& recipe, QRhiRenderPassDescriptor* pass)
{
    // The pipeline refers to its bindings by raw pointer, so they are kept in m_bindings, which is
    // declared before the pipelines and therefore outlives them.
    m_bindings.push_back(fixed(recipe.bindings));
    const QString path = ":/shaders/shaders/" + recipe.program;

    PipelinePtr pipeline(m_rhi.newGraphicsPipeline());
    pipeline->setShaderStages({{QRhiShaderStage::Vertex, loadShader(path + ".vert.qsb")},
                               {QRhiShaderStage::Fragment, loadShader(path + ".frag.qsb")}});
    pipeline->setVertexInputLayout(vertexLayout(recipe.attributeFloats));
    pipeline->setShaderResourceBindings(recipe.bindings);
    pipeline->setRenderPassDescriptor(pass);
    pipeline->setTopology(recipe.topology);
    pipeline->setCullMode(recipe.cull);
    pipeline->setDepthTest(recipe.depthTest);
    pipeline->setDepthWrite(recipe.depthWrite);
    if (recipe.blend)
        pipeline->setTargetBlends({alphaBlend()});
    // Renderer::recordPass() passes over a null pipeline, so only the items that need this one are
    // missing from the picture.
    if (!pipeline->create())
        pipeline.reset();
    return pipeline;
}

} // namespace sg
