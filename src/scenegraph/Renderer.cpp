/*
 * Draws one frame from a RenderState in four timed steps. Items become Draws with vertex buffers,
 * textured ones get their bindings, uniforms and slots are written, and last the pass is recorded.
 * The order matters, and a Draw whose resources cannot be had is dropped on the way. Writes
 * collect in the frame's update batch, which is submitted with the pass. Then cleanUp() empties
 * the lists and lets the caches discard what is no longer used.
 */
#include "scenegraph/Renderer.h"

#include "foundation/Stopwatch.h"
#include "scenegraph/Lights.h"

#include <algorithm>

namespace sg {
namespace {

/// What blends comes after what it is to blend with.
constexpr DrawKind DrawOrder[] = {DrawKind::Triangles, DrawKind::Surface, DrawKind::HeightMap,
                                  DrawKind::ThinLine,  DrawKind::FatLine, DrawKind::TexturedQuad};

template <class Work>
double millisecondsOf(Work work)
{
    const kr::Stopwatch stopwatch;
    work();
    return stopwatch.Milliseconds();
}

bool isBatched(const DrawItem& item)
{
    return item.kind == DrawKind::FatLine && item.batchKey != 0;
}

// Takes the lowest min.z of all surfaces: bottoms at -3 and -5 give -5. Without a surface the
// level is 0.
float bottomLevel(const DrawList& items)
{
    std::optional<float> lowest;
    for (const DrawItem& item : items) {
        if (item.kind == DrawKind::Surface)
            lowest = std::min(lowest.value_or(FLT_MAX), item.geometry->min.z);
    }
    return lowest.value_or(0.0f);
}

} // namespace

Renderer::Renderer(QRhi& rhi, QRhiRenderPassDescriptor* pass) : m_rhi(rhi), m_pipelines(rhi, pass) {}

FrameStats Renderer::renderFrame(RenderState& state, QRhiCommandBuffer& commands, QRhiRenderTarget& target)
{
    // Objects retired during the last frame may be named in the commands it recorded, so they go
    // only now.
    m_retired.releaseRetired();
    Frame frame{m_rhi, m_rhi.nextResourceUpdateBatch(), m_retired, m_frameCounter};
    frame.stats.cache = millisecondsOf([&] { resolveVertices(state.items, frame); });
    frame.stats.tex = millisecondsOf([&] { resolveTextures(frame); });
    frame.stats.uniforms = millisecondsOf([&] { writeUniforms(state, target.pixelSize(), frame); });
    frame.stats.commands = millisecondsOf([&] { recordPass(commands, target, frame); });
    cleanUp(state, frame);
    return frame.stats;
}

void Renderer::resolveVertices(const DrawList& items, Frame& frame)
{
    // Members are gathered first, because a batch is built whole when its first member comes up in
    // the second loop.
    std::unordered_map<std::uint64_t, std::vector<const DrawItem*>> batches;
    for (const DrawItem& item : items) {
        ++frame.stats.drawsOf(item.kind);
        if (isBatched(item))
            batches[item.batchKey].push_back(&item);
    }
    for (const DrawItem& item : items) {
        std::vector<Draw>& draws = drawsOf(item.kind);
        // A Draw holds the addresses of its item and style, so the item list must not change
        // before cleanUp(). Empty geometry and failed uploads have no buffer and are left out.
        const auto add = [&](const VertexBuffer& vertices, const LineStyle& style) {
            if (vertices.buffer)
                draws.push_back({&item, &style, vertices.buffer.get(), vertices.count});
        };
        if (item.kind == DrawKind::TexturedQuad) {
            // The vertices follow in writeQuads(). The pointer stays good even if the buffer grows
            // there.
            draws.push_back({&item, nullptr, m_pipelines.quadVertices.buffer(), QuadVertices});
        } else if (!isBatched(item)) {
            add(m_geometries.buildGeometryBuffer(item, frame), item.style);
        } else if (const auto& members = batches[item.batchKey]; members.front() == &item) {
            // With A and C under key 7 and B between them under key 0, A adds the segments of
            // both, B its own line and C nothing.
            for (const FatLineSegment& segment : m_batches.buildFatLineBatch(item.batchKey, members, frame))
                add(segment.vertices, segment.style);
        }
    }
}

void Renderer::resolveTextures(Frame& frame)
{
    for (const DrawKind kind : {DrawKind::Surface, DrawKind::TexturedQuad}) {
        for (Draw& draw : drawsOf(kind))
            draw.bindings = m_textures.bindingsFor(*draw.item, m_pipelines, frame);
        // A draw with null bindings would fall back on those of its pipeline and show the
        // placeholder texture. Erasing comes before writeQuads(), so that only quads that are
        // drawn take up slots.
        std::erase_if(drawsOf(kind), [](const Draw& draw) { return !draw.bindings; });
    }
}

void Renderer::writeUniforms(const RenderState& state, const QSize& pixels, Frame& frame)
{
    const auto width = float(pixels.width());
    const auto height = float(pixels.height());
    // The correction matrix is applied last and turns OpenGL-style clip coordinates into those of
    // the graphics API in use.
    const QMatrix4x4 mvp =
        m_rhi.clipSpaceCorrMatrix() * state.camera.projectionMatrix(width / height) * state.camera.viewMatrix();
    const Lights lights = solidLights(state.camera, state.keyLight);
    const LitUniforms lit{mvp, QVector4D(lights.key), QVector4D(lights.fill)};

    frame.write(m_pipelines.thinLineUniforms.get(), 0, lit.mvp);
    frame.write(m_pipelines.litUniforms.get(), 0, lit);
    frame.write(m_pipelines.fatLineUniforms.get(), 0, FatLineUniforms{mvp, {width, height, 0, 0}});
    writeSurfaceUniforms(state, mvp, frame);
    writeHeightMapUniforms(lit, frame);
    writeQuads(mvp, frame);
    writeLineStyles(frame);
    // The buffer keeps its contents between frames, so it is written only when the colours change.
    if (m_background != state.background) {
        m_background = state.background;
        frame.writeVertices(m_pipelines.backgroundVertices.get(), 0, expandBackground(state.background));
    }
}

void Renderer::writeSurfaceUniforms(const RenderState& state, const QMatrix4x4& mvp, Frame& frame)
{
    const Camera& camera = state.camera;
    const Lights lights = surfaceLights(camera);
    // With w = 1 this is the eye's position, with w = 0 the direction towards the eye, which is
    // the same for every point. Without perspective, an eye at (0, 0, 10) that looks at the origin
    // gives (0, 0, 1, 0).
    const QVector4D cameraData = camera.projection() == Camera::Perspective
                                     ? QVector4D(camera.position(), 1.0f)
                                     : QVector4D(unitOrUp(camera.position() - camera.target()), 0.0f);
    m_textures.writeSurfaceUniforms(
        {mvp, QVector4D(lights.key), QVector4D(lights.fill), {0, bottomLevel(state.items), 0, 0}, cameraData}, frame);
}

void Renderer::writeHeightMapUniforms(const LitUniforms& lit, Frame& frame)
{
    std::vector<Draw>& draws = drawsOf(DrawKind::HeightMap);
    SlotBuffer& uniforms = m_pipelines.heightMapUniforms;
    // Room is made before any slot is written. If there is no memory for all height maps, the
    // frame shows none.
    if (!uniforms.reserve(int(draws.size())))
        draws.clear();
    for (int slot = 0; slot < std::ssize(draws); ++slot) {
        const Pointf& origin = draws[slot].item->grid.origin;
        QMatrix4x4 model;
        model.translate(origin.x, origin.y, origin.z);
        frame.write(uniforms.buffer(), uniforms.offsetOf(slot),
                    HeightMapUniforms{lit.mvp, model, lit.keyLightDir, lit.fillLightDir});
        draws[slot].slot.emplace(0, uniforms.offsetOf(slot));
    }
}

void Renderer::writeQuads(const QMatrix4x4& mvp, Frame& frame)
{
    std::vector<Draw>& draws = drawsOf(DrawKind::TexturedQuad);
    SlotBuffer& uniforms = m_pipelines.texturedUniforms;
    SlotBuffer& vertices = m_pipelines.quadVertices;
    // A quad uses the same slot number in both buffers, so both must have room.
    if (!uniforms.reserve(int(draws.size())) || !vertices.reserve(int(draws.size())))
        draws.clear();
    for (int slot = 0; slot < std::ssize(draws); ++slot) {
        Draw& draw = draws[slot];
        frame.write(uniforms.buffer(), uniforms.offsetOf(slot),
                    TexturedUniforms{mvp, {1, 1, 1, draw.item->quad.opacity}});
        frame.writeVertices(vertices.buffer(), vertices.offsetOf(slot), expandQuad(draw.item->quad));
        draw.slot.emplace(0, uniforms.offsetOf(slot));
        draw.vertexOffset = vertices.offsetOf(slot);
    }
}

// m_styleShadow holds the style last written to each slot, and only slots whose style differs are
// written again. When the second of three lines gets a new colour, only slot 1 is written.
void Renderer::writeLineStyles(Frame& frame)
{
    std::vector<Draw>& draws = drawsOf(DrawKind::FatLine);
    SlotBuffer& styles = m_pipelines.lineStyles;
    // This has to precede reserve(): growing loses the buffer's contents, and an old shadow entry
    // would make the loop skip a write that is needed.
    if (std::ssize(draws) > styles.capacity())
        m_styleShadow.clear();
    if (!styles.reserve(int(draws.size())))
        draws.clear();
    m_styleShadow.resize(styles.capacity());

    for (int slot = 0; slot < std::ssize(draws); ++slot) {
        const LineStyle& style = *draws[slot].style;
        // Binding 1 holds the style in the fat-line pipeline; binding 0 holds what all fat lines
        // share and takes no offset.
        draws[slot].slot.emplace(1, styles.offsetOf(slot));
        if (m_styleShadow[slot] == style)
            continue;
        m_styleShadow[slot] = style;
        const QVector4D colour(style.colour[0], style.colour[1], style.colour[2], 1.0f);
        frame.write(styles.buffer(), styles.offsetOf(slot),
                    LineStyleUniforms{style.width, style.dashLength, {}, colour});
        ++frame.stats.style;
    }
}

QRhiGraphicsPipeline* Renderer::pipelineOf(const DrawItem& item) const
{
    switch (item.kind) {
    case DrawKind::FatLine:
        return m_pipelines.fatLine.get();
    case DrawKind::ThinLine:
        return m_pipelines.thinLine.get();
    case DrawKind::Triangles:
        return m_pipelines.lit.get();
    case DrawKind::Surface:
        return (item.doubleSided ? m_pipelines.surfaceDoubleSided : m_pipelines.surfaceCulled).get();
    case DrawKind::HeightMap:
        return m_pipelines.heightMap.get();
    case DrawKind::TexturedQuad:
        return m_pipelines.textured.get();
    }
    return nullptr;
}

void Renderer::recordPass(QRhiCommandBuffer& commands, QRhiRenderTarget& target, Frame& frame)
{
    const QRhiViewport viewport(0, 0, float(target.pixelSize().width()), float(target.pixelSize().height()));
    QRhiGraphicsPipeline* current = nullptr;
    const auto record = [&](QRhiGraphicsPipeline* pipeline, const Draw& draw) {
        if (!pipeline)
            return;
        // Draws are grouped by kind, so in a run of the same pipeline it and the viewport are set
        // only once.
        if (pipeline != current) {
            current = pipeline;
            commands.setGraphicsPipeline(pipeline);
            commands.setViewport(viewport);
        }
        // Null bindings stand for the pipeline's own, which serve the kinds without a texture.
        commands.setShaderResources(draw.bindings, draw.slot ? 1 : 0, draw.slot ? &*draw.slot : nullptr);
        const QRhiCommandBuffer::VertexInput input(draw.vertices, draw.vertexOffset);
        commands.setVertexInput(0, 1, &input);
        commands.draw(draw.vertexCount);
    };

    // This submits the update batch ahead of the draws, so all writes must be queued by now. Depth
    // is cleared to 1, the farthest value.
    commands.beginPass(&target, Qt::black, {1.0f, 0}, frame.updates);
    record(m_pipelines.background.get(),
           {.vertices = m_pipelines.backgroundVertices.get(), .vertexCount = QuadVertices});
    for (const DrawKind kind : DrawOrder) {
        for (const Draw& draw : drawsOf(kind))
            record(pipelineOf(*draw.item), draw);
    }
    commands.endPass();
}

void Renderer::cleanUp(RenderState& state, Frame& frame)
{
    for (std::vector<Draw>& draws : m_draws)
        draws.clear();
    // The items keep their geometry alive, so purgeExpired() can find it gone only once the list
    // is empty.
    state.items.clear();
    state.keyLight.reset();

    frame.number = ++m_frameCounter;
    m_geometries.purgeExpired(frame);
    m_textures.purgeExpired(frame);
    // Eviction runs when the count is a multiple of 120. Something last used in frame 10 has an
    // age of 110 at 120 and stays; at 240 its age is 230 and it goes.
    if (m_frameCounter % Frame::StaleAfter == 0) {
        m_geometries.evictStale(frame);
        m_textures.evictStale(frame);
        m_batches.evictStale(frame);
    }
}

} // namespace sg
