#pragma once

// The roads by which a file or a set of shapes enters a design. All belong to the interface thread, and none touches
// the design unless it succeeds. DXF files take their own road, through files/DxfImport.h.

#include "elements/DocElementEx.h"
#include "files/LoadMode.h"

#include <QList>
#include <QPolygonF>
#include <QStringList>

class CADDoc;

namespace DocLoaders {

inline constexpr char WarningsTitle[] = "Open File";
inline constexpr char OfferTraceTitle[] = "SVG Import";
inline constexpr char OfferTraceText[] = "The SVG contains embedded images, which are not directly usable by Velmora.  "
                                         "\n\nWould you like to us the Trace command to convert the images to vectors?";
inline constexpr char SvgTextTitle[] = "SVG Import Error";
inline constexpr char SvgTextWarning[] =
    "The SVG contains embedded text, which is not supported by Velmora.  \nOnly the vectors have been loaded.";

/// What the window does once a load has succeeded and its warnings have been shown.
enum class FollowUp {
    None,
    ShowNotes,   ///< queues the command "Notes"
    OfferTrace,  ///< asks OfferTraceText and, on Yes, queues "Trace" with the images as its parameters
    WarnSvgText, ///< shows SvgTextWarning in a critical box
};

struct LoadResult {
    explicit operator bool() const { return loaded; }
    /// For a critical box titled WarningsTitle; empty when there is nothing to tell.
    QString warningText() const { return warnings.join("\n\n"); }

    bool loaded = false;
    QStringList warnings;
    FollowUp followUp = FollowUp::None;
    /// The base64 data of the pictures embedded in an SVG drawing.
    QStringList images;
};

/// Replaces the design by an SVG file or, for any other suffix but "dxf", a native file. It then counts as saved.
LoadResult openFile(CADDoc* document, const QString& path);
/// Adds an SVG or native file to the design, as one undo step.
LoadResult importFile(CADDoc* document, const QString& path);
/// Opening also gives the design the file's name.
LoadResult loadNativeFile(CADDoc* document, const QString& path, LoadMode mode);
/// "Import SVG".
LoadResult insertSvgString(CADDoc* document, const QString& svg);

/// "Insert Polygons": adds them on the active layer and selects them. False when there are none.
bool insertFromPolygons(CADDoc* document, const QList<QPolygonF>& closed, const QList<QPolygonF>& open);

enum class Close { No, Yes };

/// A circle where the polygon is one within the tolerance, otherwise a simplified path.
DocElementExPtr elementFromPolygon(const QPolygonF& polygon, Close close, double tolerance);
DocElementExPtr elementFromPath(const path& outline);

/// Removes the elements, other than text, that have no outline. This makes no undo step.
void removeEmptyElements(CADDoc* document);

} // namespace DocLoaders
