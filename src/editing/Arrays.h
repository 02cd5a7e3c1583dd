#pragma once

// Copies of elements: one at a time, on a circle, or on a grid. Lengths are millimetres, angles degrees.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QPainterPath>

#include <functional>

struct DuplicateOptions {
    /// False puts the copies on the active layer.
    bool keepLayers = false;
    bool keepToolpathLinks = true;
    /// The copies are grouped like their sources, in new groups.
    bool keepGroups = true;
};

/// "Add Elements with Toolpaths": adds and selects one moved copy of each element. Undo restores the selection.
/// Null without elements.
UndoActionPtr duplicateElements(const CADDoc* doc, const ElementList& elements, const QPointF& offset,
                                const DuplicateOptions& options);

struct ArrayOutput {
    /// The sources and all copies become one group.
    bool groupOutput = false;
    bool linkToolpaths = true;
};

struct CircularArraySettings {
    QPointF center;
    /// The sources count as one item.
    int num = 5;
    /// From the first item to the last, unless they share a full circle.
    double angle = 180.0;
    bool rotateItems = true;
    bool fullCircle = true;
    ArrayOutput output;
};

struct LinearArraySettings {
    /// Columns and rows, those of the sources included.
    int numX = 2;
    int numY = 2;
    double spacingX = 0.0;
    double spacingY = 0.0;
    /// Added in x with each row, and in y with each column.
    double offsetX = 0.0;
    double offsetY = 0.0;
    /// The spacings lie between the items, rather than from centre to centre.
    bool gap = false;
    ArrayOutput output;
};

/// Where one copy goes: it is either turned about a centre or moved.
struct Placement {
    QPointF offset{};
    double degrees = 0.0;
    QPointF center{};
};

/// An array that has yet to be made. It costs nothing, however many copies it describes.
struct ArrayPlan {
    QString name;
    const char* tag = nullptr;
    ElementList sources;
    qsizetype copyCount = 0;
    /// Of each copy, counted from 0.
    std::function<Placement(qsizetype)> placement;
    ArrayOutput output;
};

ArrayPlan planCircularArray(const ElementList& sources, const CircularArraySettings& settings);
ArrayPlan planLinearArray(const ElementList& sources, const LinearArraySettings& settings);

/// False when the copies would hold more vectors or nodes than a design can bear.
bool isFeasible(const ArrayPlan& plan);

/// The outlines of the copies. Its size is bounded: a large array shows a box for each copy, and a huge one only for
/// the first copies and the last.
QPainterPath arrayPreview(const ArrayPlan& plan);

/// Adds the copies on the active layer, and selects them with the sources. Null when there is nothing to add, or the
/// plan is not feasible.
UndoActionPtr createArrayAction(const CADDoc* doc, const ArrayPlan& plan);
