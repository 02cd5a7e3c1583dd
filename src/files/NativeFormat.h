#pragma once

// The names that the writer and the reader of native files share; docs/native-format.md describes the whole.

#include "document/CADDoc.h"

#include <cstdint>
#include <string_view>

namespace NativeFormat {

inline constexpr int Version = 100;
/// This program's, which a file's `minimum_build_num` is compared with.
inline constexpr int BuildNumber = 876;
inline constexpr int MinimumBuildNumber = 810;
inline constexpr int MinimumRunvelVersion = 565;

inline constexpr char LayerType[] = "layer";
inline constexpr char ElementType[] = "element";
inline constexpr char GroupType[] = "toolpath_group";
inline constexpr char ToolpathType[] = "toolpath";
inline constexpr char ModelType[] = "model";
inline constexpr char JsonVersion[] = "J1";
inline constexpr char ModelVersion[] = "model_2";
inline constexpr char ModelUuid[] = "MODEL";
/// The key of a toolpath's JSON that holds its group's uuid.
inline constexpr char GroupKey[] = "toolpath_group";

inline constexpr char BackgroundFile[] = "background.png";
inline constexpr char NotesFile[] = "notes.txt";

// The most that a file may hold of each part once unpacked. A reader refuses a file that records more before it
// unpacks anything, and a save refuses to write more, so that every design that was saved opens again.

inline constexpr std::int64_t StoredMegabyte = 1000 * 1000;
/// A layer holds a name, an id, a colour and two flags: a few hundred bytes.
inline constexpr std::int64_t LargestLayer = StoredMegabyte;
/// We write a point in about 110 bytes, so this is over half a million points in one element: more than the densest
/// outline of any drawing or tracing. Parsing takes up to twenty times the size of the text.
inline constexpr std::int64_t LargestElement = 64 * StoredMegabyte;
/// A group holds its name, its uuid and two flags.
inline constexpr std::int64_t LargestGroup = StoredMegabyte;
/// A toolpath holds its settings and the ids of its elements and layers, about 45 bytes each: over a million ids.
inline constexpr std::int64_t LargestToolpath = 64 * StoredMegabyte;
/// Notes are typed into a dialog: this is thousands of pages.
inline constexpr std::int64_t LargestNotes = 16 * StoredMegabyte;
/// Qt decodes no picture of more than 256 MiB, and a PNG file is hardly larger than its picture.
inline constexpr std::int64_t LargestBackground = 320 * StoredMegabyte;
/// The relief's own stream is packed, and SQLite holds no value of more than a billion bytes anyway.
inline constexpr std::int64_t LargestModel = 1000 * StoredMegabyte;

/// The most that an item of `type` may hold.
constexpr std::int64_t largestItem(std::string_view type)
{
    if (type == LayerType)
        return LargestLayer;
    if (type == ElementType)
        return LargestElement;
    if (type == GroupType)
        return LargestGroup;
    if (type == ToolpathType)
        return LargestToolpath;
    return LargestModel;
}

inline constexpr char ActiveLayerParam[] = "active_layer";
inline constexpr char VersionParam[] = "version";
inline constexpr char MinimumBuildParam[] = "minimum_build_num";
inline constexpr char ShowNotesParam[] = "show_notes";

// Each calls `visit` with the key and the field of every parameter of a record, in the order of writing.

template <typename Visit>
void forEachParam(DocumentValues& values, Visit visit)
{
    visit("width", values.width);
    visit("height", values.height);
    visit("thickness", values.thickness);
    visit("display_mm", values.display_mm);
    visit("grid_enabled", values.grid_enabled);
    visit("grid_spacing", values.grid_spacing);
    visit("zero_z", values.zero_z);
    visit("zero_x", values.zero_x);
    visit("zero_y", values.zero_y);
    visit("material", values.material);
    visit("machine", values.machine);
    visit("machine_type", values.machine_type);
    visit("retract", values.retract);
}

template <typename Visit>
void forEachParam(TileSettings& tiling, Visit visit)
{
    visit("tiling_enabled", tiling.tiling_enabled);
    visit("tile_margin_x", tiling.tile_margin_x);
    visit("tile_overlap_y", tiling.tile_overlap_y);
    visit("tile_height", tiling.tile_height);
    visit("tile_current_index", tiling.tile_current_index);
}

template <typename Visit>
void forEachParam(CADDoc::background_settings& background, Visit visit)
{
    visit("background_visible", background.visible);
    visit("background_rotation", background.rotation);
    visit("background_scale", background.scale);
    visit("background_position_x", background.position.rx());
    visit("background_position_y", background.position.ry());
    visit("background_opacity", background.opacity);
}

} // namespace NativeFormat
