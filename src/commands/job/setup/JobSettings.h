#pragma once

#include "document/DocumentValues.h"
#include "geometry/Point.h"

#include <optional>

class CADDoc;
class VelmoraApp;

/// Where on the stock the program's X and Y are zero.
enum class ZeroXY { LowerLeft = 0, CenterLeft = 1, TopLeft = 2, Center = 3 };
enum class ZeroZ { Top = 0, Bottom = 1 };

/// What describes a job as a whole, on its way between document, dialog and undo history. Lengths are millimetres.
struct JobSettings {
    double width = 203.2;
    double height = 203.2;
    double thickness = 19.05;
    double retractHeight = 6.35;
    int modelResolution = 0; ///< an art::DocResolution
    ZeroXY zeroXY = ZeroXY::LowerLeft;
    ZeroZ zeroZ = ZeroZ::Top;
    /// Takes the place of the two codes, which can only approximate the zero that a file may hold.
    std::optional<Point> exactZero;
    QString material;
    QString machine;
    bool displayMM = true;
    TileSettings tiling;
};

/// The document's values, with its exact zero and the nearest codes.
JobSettings jobSettingsOf(const CADDoc* doc);

/// Gives the values to the document, and remembers them for new designs.
void applyJobSetup(VelmoraApp* app, CADDoc* doc, const JobSettings& values);
