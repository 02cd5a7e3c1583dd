#pragma once

#include "forms/FieldChecks.h"

#include <QGroupBox>

class CADDoc;
class FieldGrid;
class QLabel;

/// The depths group of a toolpath form: a picture of the cut, beside the start depth and a second depth.
class DepthsGroup : public QGroupBox {
    Q_OBJECT

public:
    struct Field {
        QString caption;
        QString objectName;
        /// When given, a link below the field fills in the top of the stock, or for the second depth its bottom.
        QString linkText{};
        QString linkName{};
    };

    static constexpr char StartAndMaxPicture[] = ":/qml/images/cutdepth2@2x.png";

    DepthsGroup(const QString& title, const QString& picturePath, const Field& start, const Field& end,
                const CADDoc* doc);

    QLineEdit* startEdit() const { return m_start; }
    QLineEdit* endEdit() const { return m_end; }
    /// For further rows below the depths.
    FieldGrid* fields() const { return m_fields; }

    void setLook(const QString& picturePath, const QString& startCaption, const QString& endCaption);
    void write(const Parameter& start, const Parameter& end);
    /// Checks "Start Depth" and "Max Depth" against their ranges, and that the cut does not end above its start.
    bool read(Parameter& start, Parameter& end, const DimensionRange& startRange, const DimensionRange& endRange);

private:
    QLineEdit* addDepth(const Field& field, double linkedDepth);

    const CADDoc* m_doc;
    QLabel* m_picture;
    FieldGrid* m_fields;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
};
