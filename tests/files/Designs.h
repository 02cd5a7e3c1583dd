#pragma once

// Designs to save, and ways to look at designs and files.

#include "document/CADDoc.h"
#include "support/model/QtPrinting.h"
#include "support/model/TextFiles.h"

#include <QJsonArray>
#include <QTemporaryDir>

/// Changes a native file behind the program's back.
void runSql(const QString& path, const std::string& script);

/// Every kind of element on two layers, with a group, a tab, a background, notes and tiling values.
void addEveryElementKind(CADDoc& doc);
/// Returns once the composite is built.
void addEveryComponentKind(CADDoc& doc);
/// In two groups, on the elements of addEveryElementKind().
void addEveryToolpathKind(CADDoc& doc);

/// The layers, elements, toolpath groups and toolpaths in their stored form.
QJsonArray storedForm(const CADDoc& doc);
std::vector<CPolyline2d> outlinesOf(const ElementList& elements);
/// The greatest distance from a point of either set of outlines to the other set.
double distanceBetween(const std::vector<CPolyline2d>& a, const std::vector<CPolyline2d>& b);

/// A design of every kind of element, saved in a folder of its own.
struct SavedDesign {
    SavedDesign();

    QTemporaryDir folder;
    const QString path = folder.filePath("design.vld");
    CADDoc doc;
};
