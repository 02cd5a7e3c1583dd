#pragma once

// From a DXF drawing to layers and elements, in two steps between which the user chooses the options.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"
#include "files/DxfDrawing.h"
#include "geometry/Bounds2d.h"

#include <optional>
#include <vector>

inline constexpr char NoDxfGeometry[] = "No geometry found in file.";

/// The elements made from the shapes of one DXF layer, whose name may be empty.
struct ImportLayer {
    QString layerName;
    ElementList elements;
};

/// A drawing as elements that are in no document yet, in millimetres by the drawing's own unit scale.
struct DxfImport {
    /// Why there is nothing to import; empty when there is something.
    QString error;
    /// One to a line; empty when there are none.
    QString warnings;
    /// In the order in which their names first occur.
    std::vector<ImportLayer> layers;
    double unitScale = 1.0;
    bool unitsDetected = false;
    bool fileHasGroups = false;
    bool groupsSpanLayers = false;
    int openVectorCount = 0;
    Bounds2d bounds;
};

struct DxfImportOptions {
    enum class LayerMode { LayersFromFile = 0, CurrentLayer = 1 };

    bool preserveGroups = true;
    LayerMode layerMode = LayerMode::LayersFromFile;
    /// Millimetres to a file unit, in place of the drawing's own scale.
    std::optional<double> unitFactor;
};

DxfImport convertDxf(const DxfDrawing& drawing);

/// "Import DXF": adds and selects the elements, with the layers that they need. The options are applied to the very
/// elements of `import`, so it serves once. Null when it holds none.
UndoActionPtr importDxfAction(const CADDoc* document, const DxfImport& import, const DxfImportOptions& options = {});
