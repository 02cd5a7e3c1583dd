#include "forms/LengthField.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"

LengthField::LengthField(FieldGrid* grid, const QString& caption, const QString& objectName, const CADDoc* doc,
                         const DimensionRange& range)
    : ValueField(length(grid->addLength(caption, objectName, doc), caption, range, doc->displayMM()))
{
}
