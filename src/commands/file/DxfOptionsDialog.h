#pragma once

#include "files/DxfImport.h"

#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;

/// Tells what a DXF drawing holds, and asks how its groups, units, layers and open vectors are to be taken.
class DxfOptionsDialog : public QDialog {
    Q_OBJECT

public:
    DxfOptionsDialog(QWidget* parent, const DxfImport& drawing, bool displayMM);

    DxfImportOptions options() const;
    bool tryJoin() const;

private:
    QBoxLayout* addBox(const QString& title);
    void addGroups(const DxfImport& drawing);
    void addUnits(const DxfImport& drawing, bool displayMM);
    void addLayers(const DxfImport& drawing);
    void addOpenVectors(int count);
    void addWarnings(const QString& warnings);
    double unitFactor() const;

    QComboBox* m_units = nullptr;
    QComboBox* m_layerMode = nullptr;
    // These two are null when the drawing gives no cause to ask.
    QCheckBox* m_preserveGroups = nullptr;
    QCheckBox* m_tryJoin = nullptr;
};
