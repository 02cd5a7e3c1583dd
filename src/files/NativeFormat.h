#pragma once

// The names that the writer and the reader of native files share; docs/native-format.md describes the whole.

#include "document/CADDoc.h"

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
