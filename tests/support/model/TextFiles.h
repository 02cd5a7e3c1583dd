#pragma once

#include <doctest/doctest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

/// Writes the file, and its folder if need be. Returns the path.
inline QString makeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    REQUIRE(file.open(QIODevice::WriteOnly));
    REQUIRE(file.write(content) == content.size());
    return path;
}

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    REQUIRE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

/// The files at any depth, relative to the folder, sorted and with a blank between them.
inline QString filesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();)
        files.append(QDir(folder).relativeFilePath(walk.next()));
    files.sort();
    return files.join(' ');
}

/// A drawing of one rectangle, `width` by 10 millimetres.
inline QByteArray rectangleSvg(int width)
{
    return "<svg width='100mm' height='100mm' viewBox='0 0 100 100'><rect width='" + QByteArray::number(width) +
           "' height='10'/></svg>";
}
