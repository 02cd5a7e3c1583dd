#pragma once

#include "scenegraph/GpuObjects.h"
#include "scenegraph/Uniforms.h"

#include <unordered_map>

namespace sg {

class Pipelines;

/// The GPU copies of textures, each with the uniforms and bindings of the surfaces and quads that show it.
class TextureCache {
public:
    /// What a surface or a quad is drawn with; null when something of it could not be created.
    QRhiShaderResourceBindings* bindingsFor(const DrawItem& item, const Pipelines& pipelines, Frame& frame);
    /// Gives the levels in use this frame these uniforms, with their own top level and mean luma.
    void writeSurfaceUniforms(SurfaceUniforms uniforms, Frame& frame) const;

    void purgeExpired(Frame& frame);
    void evictStale(Frame& frame);

private:
    /// What surfaces with one top level share.
    struct Level {
        void retireInto(RetireLists& retired);

        BufferPtr uniforms;
        BindingsPtr bindings;
        std::uint64_t lastUsed = 0;
    };

    struct Entry {
        void retireInto(RetireLists& retired);

        GpuTexturePtr texture;
        BindingsPtr quadBindings;
        std::unordered_map<std::uint32_t, Level> levels; ///< by the bits of the top level
        std::weak_ptr<Texture> owner;
        float meanLuma = 0.0f;
        std::uint64_t lastUsed = 0;
    };

    static void upload(const TexturePtr& image, Entry& entry, const Pipelines& pipelines, Frame& frame);
    static Level& levelOf(Entry& entry, float topLevel, const Pipelines& pipelines, Frame& frame);

    std::unordered_map<const Texture*, Entry> m_entries;
};

} // namespace sg
