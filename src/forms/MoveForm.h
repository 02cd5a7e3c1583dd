#pragma once

#include "forms/LengthField.h"
#include "forms/TransformForm.h"

#include <QPointF>
#include <QRectF>

class QButtonGroup;

/// A point of a rectangle. North is its larger y.
enum class RectAnchor { Center = 0, NorthWest = 1, NorthEast = 2, SouthEast = 3, SouthWest = 4 };

QPointF rectAnchorPoint(const QRectF& rect, RectAnchor anchor);

/// Shows where one anchor of a bounding rectangle lies, and asks where it is to go. It starts on the lower left corner.
class MoveForm : public TransformForm {
    Q_OBJECT

public:
    explicit MoveForm(const CADDoc* doc);

    RectAnchor anchor() const;
    /// X and Y in millimetres, as last loaded or applied.
    QPointF position() const { return {m_x.value(), m_y.value()}; }
    /// Shows the position and disables Apply.
    void loadValues(const QPointF& position);

signals:
    /// anchor() holds the new choice.
    void anchorChanged();
    /// position() holds what was typed, and is in range.
    void apply();

private:
    QButtonGroup* addAnchorButtons();

    QButtonGroup* m_anchors;
    FieldGrid* m_fields;
    LengthField m_x;
    LengthField m_y;
};
