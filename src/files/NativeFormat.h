#pragma once

// The names that the writer and the reader of native files share; docs/native-format.md describes the whole.

#include "document/CADDoc.h"

namespace NativeFormat {

inline constexpr int kVersion = 100;
/// This program's, which a file's `minimum_build_num` is compared with.
inline constexpr int kBuildNumber = 876;
inline constexpr int kMinimumBuildNumber = 810;
inline constexpr int kMinimumRunvelVersion = 565;

inline constexpr char kLayerType[] = "layer";
inline constexpr char kElementType[] = "element";
inline constexpr char kGroupType[] = "toolpath_group";
inline constexpr char kToolpathType[] = "toolpath";
inline constexpr char kModelType[] = "model";
inline constexpr char kJsonVersion[] = "J1";
inline constexpr char kModelVersion[] = "model_2";
inline constexpr char kModelUuid[] = "MODEL";
/// The key of a toolpath's JSON that holds its group's uuid.
inline constexpr char kGroupKey[] = "toolpath_group";

inline constexpr char kBackgroundFile[] = "background.png";
inline constexpr char kNotesFile[] = "notes.txt";

inline constexpr char kActiveLayerParam[] = "active_layer";
inline constexpr char kVersionParam[] = "version";
inline constexpr char kMinimumBuildParam[] = "minimum_build_num";
inline constexpr char kShowNotesParam[] = "show_notes";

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
