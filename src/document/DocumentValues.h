#pragma once

#include <QString>

/// The largest stock that the job setup takes, in millimetres.
inline constexpr double LargestStockSide = 5000.0;
inline constexpr double LargestThickness = 500.0;

/// The values of a job in one piece, as files and the job setup pass them. Lengths are millimetres.
/// The members are named like the keys under which files store them; the tolerance and the tab sizes are not stored.
struct DocumentValues {
    QString material;
    QString machine;
    QString machine_type;
    /// How far the outlines drawn for a toolpath may be simplified.
    double preview_tolerance = 0.025;
    double width = 406.4;
    double height = 406.4;
    double thickness = 25.4;
    double retract = 12.7;
    /// The size given to newly placed holding tabs.
    double tab_width = 12.7;
    double tab_height = 12.7;
    double zero_x = 0.0;
    double zero_y = 0.0;
    /// 0 is the top of the stock, minus the thickness its bottom.
    double zero_z = 0.0;
    bool display_mm = true;
    double grid_spacing = 12.7;
    bool grid_enabled = true;

    bool operator==(const DocumentValues&) const = default;
};

/// The user's notes on a design.
struct DocumentNotes {
    QString text;
    /// Whether the notes are shown when the file is opened.
    bool show_notes = true;

    bool operator==(const DocumentNotes&) const = default;
};

/// How long stock is machined in tiles, counted along Y from the bottom. Lengths are millimetres.
struct TileSettings {
    double tile_height = 508.0;
    double tile_overlap_y = 12.7;
    double tile_margin_x = 25.4;
    int tile_current_index = 0;
    bool tiling_enabled = false;

    bool operator==(const TileSettings&) const = default;
};
