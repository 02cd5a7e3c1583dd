/*
 * Reads the facets and words a failure for the user, then renders them from the chosen side into
 * the shape's source map. Both steps report through a string in which empty means no error, and
 * the shape is touched only once a map exists.
 */
#include "relief/StlImport.h"

#include "foundation/progress.h"
#include "relief/StlShape.h"

#include <QCoreApplication>

namespace {

/// Its facets were there, and all left out for their size.
QString tooSmallMessage(double extent)
{
    return QCoreApplication::translate(
               "MeshCommand", "The mesh is too small to fit: it is %1 mm across, and no edge of a facet may be shorter "
                              "than %2 mm.")
        .arg(extent, 0, 'g', 3)
        .arg(kr::PointTolerance);
}

} // namespace

StlFile readStlForImport(const QString& path, const QString& withoutMesh)
{
    StlFile file;
    const StlReadResult read = readBinaryStl(path.toStdWString(), file.faces, StlFacetLimit);
    file.wasRead = read.ok;
    if (!read.ok)
        file.error = read.notBinary ? withoutMesh : QString::fromStdString(read.message);
    else if (file.faces.empty())
        file.error = read.tinyFacets > 0 ? tooSmallMessage(read.extent) : withoutMesh;
    // The reader leaves the facets before a fault in the list; dropping them here keeps an error
    // from coming with part of a mesh.
    if (!file.error.isEmpty())
        file.faces = {};
    return file;
}

QString renderStlSource(StlShape& shape, const std::vector<CFace>& faces, MeshOrientation orientation,
                        kr::progress& progress)
{
    const StlGenerator image = buildStlRelief(faces, orientation, progress);
    // Comes before the null check, because a cancelled run gives a null map too and would be
    // reported as covering no area.
    if (progress.Killed())
        return {};
    if (!image.relief)
        return QCoreApplication::translate("MeshCommand", "The model covers no area when it is seen from this side.");
    shape.setSourceRelief(image.relief, image.sampleSize);
    return {};
}
