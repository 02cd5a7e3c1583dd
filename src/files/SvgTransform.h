#pragma once

// Transform lists of SVG drawings as a viewer reads them. NanoSVG reads a list that lacks a bracket, or that gives an
// operation too few numbers, from memory that it never set, and may collapse the shape to a point; every list that
// reaches it must therefore be one that it reads right.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTransform>

#include <optional>

/// `list` as a viewer reads it: unchanged when it is well formed, closed when it lacks only its last bracket, and
/// empty (no transform) when it cannot be read.
QString readableTransform(const QString& list);

/// What `list` does to a point, as a viewer reads it: nothing when it cannot be read.
QTransform transformOf(const QString& list);

/// The transform list of a `transform` declaration in a style, in the CSS syntax a viewer reads there (functions
/// with commas between their numbers, lengths in pixels, angles in degrees, radians or grads), written as an SVG list
/// that the parser reads. Null when a viewer ignores the declaration.
std::optional<QString> transformFromStyle(QStringView value);

/// Whether a style in `text` seems to declare a transform.
bool declaresStyleTransform(const QByteArray& text);

/// `text` with the value of every transform and gradientTransform attribute made readable, and the value of every
/// transform declaration in a style written as the parser reads it, or empty where a viewer ignores it.
QByteArray withReadableTransforms(QByteArray text);
