#pragma once

#include <QDialog>

class QButtonGroup;

/// Asks where the toolpaths are to be saved. It starts from the answer last given in this run of the program.
class SaveGcodeDialog : public QDialog {
    Q_OBJECT

public:
    enum class Location { ThisFile = 0, NewFile = 1, Gcode = 2 };

    explicit SaveGcodeDialog(QWidget* parent);

    void accept() override;

    Location location;

private:
    QButtonGroup* m_choices;
};
