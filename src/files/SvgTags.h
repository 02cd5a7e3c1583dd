#pragma once

// One quick pass over the tags of an SVG drawing, before any XML reader sees it. Readers of XML compare every
// attribute of an element with every other, which takes minutes for an element of a hundred thousand attributes;
// NanoSVG reads only the first few of them, and would miss the path data behind the rest.

#include <QByteArray>
#include <QByteArrayView>

/// NanoSVG reads no more attributes of an element than these, in the order they stand.
inline constexpr qsizetype ParserAttributes = 127;

/// What the pass finds.
struct SvgTags {
    /// The drawing, with the attributes that neither NanoSVG nor the rewriting reads blanked out of every tag that
    /// holds more than NanoSVG reads: the same text when there is none. What a reader of XML would refuse stays, and
    /// so does the line and column of everything else.
    QByteArray text;
    /// Elements open within each other at the deepest place, the root among them.
    int deepestNesting = 0;
    /// The attributes of the most crowded tag, those blanked out not counted.
    qsizetype mostAttributes = 0;
};

/// Takes markup that it cannot follow, XML that is not well-formed, for text: the rest then stays as it is.
SvgTags scanSvgTags(const QByteArray& text);

/// Whether NanoSVG or the rewriting reads attributes of this name, of some element.
bool isReadSvgAttribute(QByteArrayView name);
