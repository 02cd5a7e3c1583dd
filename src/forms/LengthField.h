#pragma once

#include "forms/ValueField.h"

class CADDoc;
class FieldGrid;

/// A row of a form that edits a length, in millimetres, within limits.
class LengthField : public ValueField {
public:
    /// Appends the row. Messages call the field by its caption.
    LengthField(FieldGrid* grid, const QString& caption, const QString& objectName, const CADDoc* doc,
                const DimensionRange& range);
};
