#pragma once

#include "forms/SideForm.h"
#include "forms/ValidateForm.h"

class CADDoc;
class QCheckBox;
class QLineEdit;
class QSlider;

/// The side form of the background picture: load, scale, opacity, visibility and clear.
class BackgroundForm : public SideForm {
    Q_OBJECT

public:
    explicit BackgroundForm(const CADDoc* doc);

    /// Shows the document's background as it is now.
    void updateWidgets();

signals:
    void done();
    void load();
    void clearImage();
    void updateParams(double scale, double opacity, bool show);

private:
    void readFields();
    void readOpacity();

    const CADDoc* m_doc;
    QLineEdit* m_scale;
    QSlider* m_opacity;
    QCheckBox* m_show;
    QPushButton* m_clear;
    double m_scaleValue = 1.0;
    bool m_visible = false;
    ValidateForm m_fields;
};
