#pragma once

// Transform lists of SVG drawings as a viewer reads them. NanoSVG reads a list that lacks a bracket, or that gives an
// operation too few numbers, from memory that it never set, and may collapse the shape to a point; every list that
// reaches it must therefore be one that it reads right.

#include <QByteArray>
#include <QString>

/// `list` as a viewer reads it: unchanged when it is well formed, closed when it lacks only its last bracket, and
/// empty (no transform) when it cannot be read.
QString readableTransform(const QString& list);

/// `text` with the value of every transform and gradientTransform attribute made readable.
QByteArray withReadableTransforms(QByteArray text);
