#pragma once

#include "forms/FieldChecks.h"
#include "forms/SideForm.h"

#include <functional>

class QLineEdit;

/// The frame of the forms that move, rotate and scale: fields that take effect when they are finished, an Apply button
/// that is enabled by typing, and Done.
class TransformForm : public SideForm {
    Q_OBJECT

public slots:
    /// Disables Apply.
    void setNotChanged();

signals:
    void done();

protected:
    static constexpr DimensionRange CoordinateRange{-5000.0, 5000.0, -2000.0, 2000.0};

    explicit TransformForm(const QString& title);

    /// Calls `onFinished` when the user finishes the field, or clicks Apply after typing in it.
    void watch(QLineEdit* field, const std::function<void()>& onFinished);

private:
    QPushButton* m_apply;
    std::function<void()> m_finishLastEdited;
};
