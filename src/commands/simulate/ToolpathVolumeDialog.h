#pragma once

#include "simulation/SimulationManager.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

/// Lists how much each toolpath removes, for those who mean to fill it with resin. The unit and the allowance are
/// kept in the settings.
class ToolpathVolumeDialog : public QDialog {
    Q_OBJECT

public:
    explicit ToolpathVolumeDialog(QWidget* parent);
    ~ToolpathVolumeDialog() override;

    void setVolumes(std::vector<ToolpathVolume> volumes);

private:
    void readExtra();
    void updateTable();
    void updateSelectedTotal();
    QString volumeText(double cubicMillimetres) const;

    std::vector<ToolpathVolume> m_volumes;
    double m_extraPercent;
    QComboBox* m_units;
    QLineEdit* m_extra;
    QTableWidget* m_table;
    QLabel* m_totalSelected;
    QLabel* m_total;
};
