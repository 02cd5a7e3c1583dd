#pragma once

#include "document/DocActions.h"
#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QImage>

#include <vector>

class CADDoc;
class QWidget;
class TextGeometry;
struct ToolpathSelection;

/// Remembers, for one run of a command, which texts the user has been asked to convert.
struct TextConversionPrompt {
    QWidget* window = nullptr;
    CADDoc* doc = nullptr;
    ElementList asked{};
};

/// The edits and questions that several commands share.
namespace CadCommandUtils {

struct CreatedElement {
    DocElementExPtr element;
    /// Applied, but not on the history: push it to keep the element, or undo it.
    UndoActionPtr action;
};

/// Adds a new element on the active layer at once and selects it. Without an id it gets a fresh one.
CreatedElement createElement(CADDoc* doc, const ElementGeometryPtr& geometry, const QString& id = {});
/// An element with a fresh id that is in no document yet.
DocElementExPtr newElement(const Layer& layer, const ElementGeometryPtr& geometry);
/// "New Element": adds the element and selects it alone. Undo restores `previousSelection`.
UndoActionPtr createNewElementAction(const DocElementExPtr& element, const ElementList& previousSelection);
/// "New Elements": adds them on the active layer.
UndoActionPtr addElements(const ElementList& elements);
/// The steps that put `replacements` in the place of an element, in the design and in every toolpath that held it.
QList<UndoActionPtr> replaceElementActions(CADDoc* doc, const DocElementExPtr& element, const ElementList& replacements,
                                           SelectionChange selection);

/// Appends the closed outlines of the selected elements.
void selectedClosedPolylines(const CADDoc* doc, std::vector<CPolyline2d>& polylines);

/// Takes the texts out of `elements`. If the user agrees, converts them to paths as one undo step and appends those.
/// True when it converted.
bool askConvertTextToCurves(TextConversionPrompt& prompt, ElementList& elements);
/// True when the text's font is installed, or the user accepts a substitute.
bool confirmMissingFont(QWidget* window, const TextGeometry& text);

enum class Features { Any, ClosedOnly };

/// Asks whether a toolpath takes the current selection or a layer. False, with `selection` untouched, when cancelled.
bool selectFeatures(QWidget* parent, CADDoc* doc, ToolpathSelection& selection, Features features);
/// Asks for a length and clamps it to the limits, all in millimetres. False, with `value` untouched, when cancelled.
bool getDimension(QWidget* parent, const CADDoc* doc, const QString& title, const QString& label, double& value,
                  double minimum, double maximum);
/// Asks for a picture file. Null when cancelled or unreadable.
QImage openImageFile(QWidget* parent);
/// Null when the parameter is neither the path of a picture nor a picture file in Base64.
QImage imageFromParameter(const QString& parameter);

} // namespace CadCommandUtils
