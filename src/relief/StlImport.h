#pragma once

// The steps by which a binary STL file becomes a mesh component, the same for the window's import and for scripts.

#include "relief/StlGenerator.h"

#include <QString>
#include <QtGlobal>

class StlShape;

/// A file may hold fewer facets than this, which keeps them below a gigabyte in memory.
inline constexpr std::uint32_t StlFacetLimit = 20'000'000;
/// What the import says of a file that holds no mesh: a text file, or one without facets.
inline constexpr char StlWithoutMeshMessage[] =
    QT_TRANSLATE_NOOP("MeshCommand", "The selected file is not a binary STL file, or the file is empty.");

/// The facets of a binary STL file, or why none can be imported.
struct StlFile {
    std::vector<CFace> faces;
    /// Empty when there are facets to import.
    QString error;
    /// The file was read to its last facet, whether or not it held any.
    bool wasRead = false;
};

/// `withoutMesh` is the message for a file that is no binary STL file, or holds no facet. A mesh whose facets are all
/// too small to keep is refused as too small to fit.
StlFile readStlForImport(const QString& path, const QString& withoutMesh);

/// Gives `shape` the mesh seen with `orientation` upwards as its source map. Otherwise the shape stays as it was, and
/// the result says why; it is empty as well when the work was cancelled.
QString renderStlSource(StlShape& shape, const std::vector<CFace>& faces, MeshOrientation orientation,
                        kr::progress& progress);
