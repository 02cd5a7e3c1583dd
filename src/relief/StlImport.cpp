#include "relief/StlImport.h"

#include "foundation/progress.h"
#include "relief/StlShape.h"

#include <QCoreApplication>

StlFile readStlForImport(const QString& path, const QString& withoutMesh)
{
    StlFile file;
    const StlReadResult read = readBinaryStl(path.toStdWString(), file.faces, StlFacetLimit);
    file.wasRead = read.ok;
    if (!read.ok)
        file.error = read.notBinary ? withoutMesh : QString::fromStdString(read.message);
    else if (file.faces.empty())
        file.error = withoutMesh;
    if (!file.error.isEmpty())
        file.faces = {};
    return file;
}

QString renderStlSource(StlShape& shape, const std::vector<CFace>& faces, MeshOrientation orientation,
                        kr::progress& progress)
{
    const StlGenerator image = buildStlRelief(faces, orientation, progress);
    if (progress.Killed())
        return {};
    if (!image.relief)
        return QCoreApplication::translate("MeshCommand", "The model covers no area when it is seen from this side.");
    shape.setSourceRelief(image.relief, image.sampleSize);
    return {};
}
