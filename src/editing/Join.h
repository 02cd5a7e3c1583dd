#pragma once

// Joining open paths whose ends meet. Other kinds of element, lines included, take no part.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <optional>

/// The widest gap, in millimetres, that is closed without asking.
inline constexpr double JoinTolerance = 0.08;

ElementList openPathElements(const ElementList& elements);

/// Whether one of the open paths can be closed, or two of them joined, within the tolerance.
bool anyEndsMeet(const ElementList& openPaths, double tolerance);

/// "Change Geometry" that closes an open path: by moving its end onto a near start, or else by a straight segment.
UndoActionPtr createCloseAction(const DocElementExPtr& openPath);

/// "Join Command": joins and closes the open paths, the narrowest gaps first, up to JoinTolerance and then up to
/// `widerGap`. Of two joined elements the earlier one stays. Null when no ends meet.
UndoActionPtr createJoinAction(const CADDoc* doc, const ElementList& openPaths,
                               std::optional<double> widerGap = std::nullopt);
