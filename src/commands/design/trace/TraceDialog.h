#pragma once

#include "editing/Tracing.h"

#include <QDialog>
#include <QTimer>

#include <optional>

class ImageWidget;
class QCheckBox;
class QLineEdit;
class QSlider;

/// Lets the user tune a trace and see it over the picture. It can be accepted only while the shapes belong to the
/// settings that it shows.
class TraceDialog : public QDialog {
    Q_OBJECT

public:
    /// Edits the settings in place, so they must outlive it.
    TraceDialog(QWidget* parent, const QImage& picture, TraceSettings& settings);

    /// Those of the last completed trace, in pixels.
    const std::vector<path>& shapes() const { return m_shapes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeControls();
    QLayout* makePreview();
    QLayout* makeButtons();
    void connectControls();
    void showSettings();

    void on_thresholdSlider_valueChanged(int value);
    void on_invertCheckBox_stateChanged(int state);
    void on_convertToCurves_stateChanged();
    void on_thresholdAngle_textEdited();
    void on_updateButton_clicked();
    void on_okButton_clicked();
    void on_cancelButton_clicked();

    void setTraced(bool traced);
    void invalidate();
    void updateImage();
    void readCurveSettings();
    /// Nothing when the user cancelled.
    std::optional<TracedShapes> traceBehindWaitBox();

    TraceSettings& m_settings;
    const QImage m_picture;
    /// What the preview shows.
    QImage m_monochrome;
    std::vector<path> m_shapes;
    QTimer m_previewTimer;

    QSlider* m_threshold = nullptr;
    QCheckBox* m_invert = nullptr;
    QCheckBox* m_curves = nullptr;
    QLineEdit* m_cornerAngle = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_ok = nullptr;
    ImageWidget* m_preview = nullptr;
};
