#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

/// Asks which machine gets a job, and under what name.
class SelectRemoteMachineDialog : public QDialog {
    Q_OBJECT

public:
    /// The position of the chosen machine, or -1 to send nothing. `fileName` takes the user's edit unless they cancel.
    static int getMachine(const QStringList& machines, QString& fileName);

private:
    SelectRemoteMachineDialog(const QStringList& machines, const QString& fileName);

    QComboBox* m_machine;
    QLineEdit* m_fileName;
};
