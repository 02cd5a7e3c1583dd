#pragma once

#include <QDialog>

/// Offers the sixteen layer colours; a click on one accepts the dialog.
class ColorPickerDialog : public QDialog {
    Q_OBJECT

public:
    explicit ColorPickerDialog(QWidget* parent);

    /// 0xRRGGBB, once the dialog has been accepted.
    QRgb color() const { return m_color; }

private:
    QRgb m_color = 0;
};
