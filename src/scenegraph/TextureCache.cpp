/*
 * Keeps a GPU copy of an image under the image's address and hands out the shader bindings that
 * show it. bindingsFor uploads on first use, stamps what it touches with the frame number, and
 * picks the quad bindings or those of a level, which surfaces with the same top level share. The
 * stamps steer the rest: writeSurfaceUniforms fills the levels stamped in this frame, so it must
 * run after the frame's bindingsFor calls, and evictStale judges age by them.
 */
#include "scenegraph/TextureCache.h"

#include "scenegraph/Pipelines.h"

#include <bit>

namespace sg {

void TextureCache::Level::retireInto(RetireLists& retired)
{
    retired.retire(bindings);
    retired.retire(uniforms);
}

void TextureCache::Entry::retireInto(RetireLists& retired)
{
    retired.retireWhere(levels, [](const Level&) { return true; });
    retired.retire(quadBindings);
    retired.retire(texture);
}

QRhiShaderResourceBindings* TextureCache::bindingsFor(const DrawItem& item, const Pipelines& pipelines, Frame& frame)
{
    Entry& entry = m_entries[item.texture.get()];
    entry.lastUsed = frame.number;
    // The key is a bare address, which a new image can get after an old one has died. The weak
    // owner tells the two apart, so the old pixels are not shown for the new image.
    if (!sameOwner(entry.owner, item.texture))
        entry.retireInto(frame.retired);
    if (!entry.texture)
        upload(item.texture, entry, pipelines, frame);
    if (!entry.texture)
        return nullptr;
    if (item.kind == DrawKind::Surface)
        return levelOf(entry, item.topLevel, pipelines, frame).bindings.get();
    return entry.quadBindings.get();
}

void TextureCache::upload(const TexturePtr& image, Entry& entry, const Pipelines& pipelines, Frame& frame)
{
    entry.owner = image;
    entry.texture = created(frame.rhi.newTexture(QRhiTexture::RGBA8, QSize(image->width, image->height)), "texture");
    // The texture stays null here, so the next bindingsFor for this image tries the upload again.
    if (!entry.texture)
        return;
    const QRhiTextureSubresourceUploadDescription pixels(image->pixels.data(), int(image->pixels.size()));
    frame.updates->uploadTexture(entry.texture.get(), QRhiTextureUploadEntry(0, 0, pixels));
    ++frame.stats.uploads;
    entry.meanLuma = image->meanLuma();
    entry.quadBindings = created(pipelines.newTexturedBindings(entry.texture.get()), "texture bindings");
}

TextureCache::Level& TextureCache::levelOf(Entry& entry, float topLevel, const Pipelines& pipelines, Frame& frame)
{
    // The exact bits are the key: 1.0f becomes 0x3F800000, and writeSurfaceUniforms turns that
    // back into 1.0f. Levels that differ in the last bit get separate buffers.
    Level& level = entry.levels[std::bit_cast<std::uint32_t>(topLevel)];
    level.lastUsed = frame.number;
    if (level.uniforms)
        return level;
    level.uniforms =
        created(frame.rhi.newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, sizeof(SurfaceUniforms)),
                "surface uniform buffer");
    if (level.uniforms)
        level.bindings =
            created(pipelines.newSurfaceBindings(level.uniforms.get(), entry.texture.get()), "surface bindings");
    return level;
}

void TextureCache::writeSurfaceUniforms(SurfaceUniforms uniforms, Frame& frame) const
{
    for (const auto& [image, entry] : m_entries) {
        for (const auto& [topBits, level] : entry.levels) {
            if (level.lastUsed != frame.number || !level.uniforms)
                continue;
            // `uniforms` is a copy, so x and z can be overwritten for one level after another
            // while the matrix, the lights and the bottom level stay as the caller set them.
            uniforms.surfaceLevels.setX(std::bit_cast<float>(topBits));
            uniforms.surfaceLevels.setZ(entry.meanLuma);
            frame.write(level.uniforms.get(), 0, uniforms);
        }
    }
}

void TextureCache::purgeExpired(Frame& frame)
{
    frame.retired.retireWhere(m_entries, [](const Entry& entry) { return entry.owner.expired(); });
}

void TextureCache::evictStale(Frame& frame)
{
    const auto isStale = [&frame](const auto& cached) { return frame.isStale(cached.lastUsed); };
    // Levels are checked on their own first, because an image that is still drawn may have top
    // levels that no surface uses any more.
    for (auto& [image, entry] : m_entries)
        frame.retired.retireWhere(entry.levels, isStale);
    frame.retired.retireWhere(m_entries, isStale);
}

} // namespace sg
