#pragma once

// Meshes to import, and the binary STL files that hold them.

#include "relief/StlReader.h"

#include <QDataStream>
#include <QFile>

#include <vector>

namespace meshes {

using Mesh = std::vector<CFace>;

/// A tetrahedron with a right-angled corner at the origin: x / a + y / b + z / c <= 1.
inline Mesh wedge(float a, float b, float c)
{
    const Pointf o, x(a, 0, 0), y(0, b, 0), z(0, 0, c);
    return {{o, y, x, {}}, {o, x, z, {}}, {o, z, y, {}}, {x, y, z, {}}};
}

/// A level rectangle at height 0, from the origin.
inline Mesh sheet(float width, float depth)
{
    const Pointf o, x(width, 0, 0), y(0, depth, 0), far(width, depth, 0);
    return {{o, x, far, {}}, {o, far, y, {}}};
}

inline QByteArray stlBytes(const Mesh& mesh)
{
    QByteArray bytes = QByteArray("solid, says the header of many a binary file").leftJustified(80);
    QDataStream stream(&bytes, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << quint32(mesh.size());
    for (const CFace& face : mesh) {
        for (const Pointf& p : {face.normal, face.vertex1, face.vertex2, face.vertex3})
            stream << p.x << p.y << p.z;
        stream << quint16(0x1234);
    }
    return bytes;
}

inline QByteArray textStl()
{
    return "solid t\n" + QByteArray("facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                                    "endloop\nendfacet\n")
                             .repeated(3);
}

/// Returns the path, or nothing when the file could not be written.
inline QString saved(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

} // namespace meshes
