#pragma once

#include "commands/job/setup/JobSettings.h"
#include "forms/FieldChecks.h"

#include <QDialog>

#include <vector>

class FieldGrid;
class QComboBox;
class QLabel;

/// Edits the stock, the program zero, the machine and the units.
class JobSetupDialog : public QDialog {
    Q_OBJECT

public:
    JobSetupDialog(QWidget* parent, const CADDoc* doc);

    void addMaterials(const QStringList& names);
    void setValues(const JobSettings& values);
    /// What the dialog showed when it was accepted.
    const JobSettings& values() const { return m_values; }

    /// Stays open while a length is out of range.
    void accept() override;

private:
    struct LengthField {
        QLineEdit* edit;
        QLabel* unit;
        double* value;
        DimensionRange range;
        QString name;
    };

    FieldGrid* addGroup(const QString& objectName, const QString& title, QLabel* picture);
    void addStockSize(const CADDoc* doc);
    void addThickness(const CADDoc* doc);
    void addToolpathZero();
    void addJob(const CADDoc* doc);

    void updateControls();
    void updatePictures();
    void readChoices();
    void switchUnits();

    JobSettings m_values;
    /// In the order in which they are checked.
    std::vector<LengthField> m_lengths;
    QComboBox* m_resolution = nullptr;
    QComboBox* m_zeroZ = nullptr;
    QComboBox* m_zeroXY = nullptr;
    QComboBox* m_material = nullptr;
    QComboBox* m_machine = nullptr;
    QComboBox* m_units = nullptr;
    QLabel* m_zeroZPicture = nullptr;
    QLabel* m_zeroXYPicture = nullptr;
};
