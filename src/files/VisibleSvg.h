#pragma once

// An SVG drawing rewritten so that NanoSVG, which knows no <use>, no links and no style sheets, and draws whatever
// stands outside <defs>, reads the shapes that a viewer shows.

#include "files/SvgFault.h"
#include "files/SvgTags.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Why a drawing is refused.
inline constexpr char SvgUsesTooDeep[] = "Uses within uses are nested too deeply: more than 32.";
inline constexpr char SvgUsesTooMany[] = "The uses would place more than a drawing can hold.";

/// The text of `drawing`, as the pass over its tags left it, with every <use> replaced by a group that holds a copy of
/// what it refers to, every link by a group, the display and visibility that the style sheets set written on the
/// elements, and without what a viewer never draws: shapes whose visibility is hidden and the content of patterns,
/// symbols, markers, clip paths and masks where it stands. Definitions within definitions join the outer ones, every
/// transform is one that the parser reads as a viewer does, a transform in a style among them, gradients place and
/// hide nothing around them, and groups nested more deeply than the parser keeps hand their placement and style to
/// what they hold. Text that is no well-formed XML keeps the elements whole before its fault, each closed; null
/// without one. Null when the uses would place more than a drawing can hold, a file whose uses multiply each other,
/// or nest more deeply than any drawing does; `refusal` then says which, when given.
std::optional<QByteArray> visibleSvg(const SvgTags& drawing, XmlForm form, QString* refusal = nullptr);
