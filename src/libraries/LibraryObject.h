#pragma once

#include <QMetaType>
#include <QString>

/// One drawing of the design library.
struct LibraryObject {
    QString name;
    /// The folder directly above the drawing; empty at the top of its source.
    QString category;
    /// Names the thumbnail's file. Both hashes are empty when the drawing could not be read.
    QString thumbnailHash;
    QString contentHash;
    /// "DB:" and the name of a row of the design database, or else the path of a file.
    QString source;
};

Q_DECLARE_METATYPE(LibraryObject)

/// Fills the name, the category and the source from a path below `root`. False unless it names an SVG file.
bool objectFromPath(const QString& root, const QString& path, LibraryObject& object);
