#pragma once

#include "forms/SideForm.h"

#include <optional>

class CADDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;

/// What the offset form edits.
struct OffsetSettings {
    enum class Direction { Outside = 0, Inside = 1 };

    double distance = 0.0; ///< millimetres, never negative
    Direction direction = Direction::Inside;
    bool deleteOriginal = false;
    bool doNotCombine = false;
    bool outputBezier = true;
    bool squareCorners = false;
};

/// The distance, side and style of an offset.
class OffsetForm : public SideForm {
    Q_OBJECT

public:
    OffsetForm(const CADDoc* doc, const OffsetSettings& settings);

    /// Shows no message: nothing while the distance is no number or out of range.
    std::optional<OffsetSettings> fromWidgets() const;

signals:
    /// After every keystroke and every click on an option.
    void parametersChanged();
    /// The distance has passed its range check.
    void apply(const OffsetSettings& settings);
    void done();

private:
    void toWidgets(const OffsetSettings& settings);
    OffsetSettings withDistance(double distance) const;
    void onEdited();
    void onApply();

    const CADDoc* m_doc;
    const bool m_displayMM;
    QLineEdit* m_distance;
    QComboBox* m_direction;
    QCheckBox* m_deleteOriginal;
    QCheckBox* m_doNotCombine;
    QCheckBox* m_outputBezier;
    QCheckBox* m_squareCorners;
    QPushButton* m_apply;
};
