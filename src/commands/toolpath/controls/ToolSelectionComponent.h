#pragma once

#include "commands/toolpath/controls/ToolpathEditToolDialog.h"

#include <QGroupBox>

#include <functional>

class QPushButton;

/// The tool group of a toolpath form: the tool's name, and a button that opens the tool dialog.
class ToolSelectionComponent : public QGroupBox {
    Q_OBJECT

public:
    struct Look {
        QString title;
        QString labelName;
        QString buttonName;
        QString buttonText;
    };

    /// Edits `settings`, which belong to the form.
    ToolSelectionComponent(const Look& look, CADDoc* doc, ToolpathToolSettings* settings);

    void updateWidgets();
    /// Switches the name and the button, but nothing else that the form has put into the group.
    void setToolEnabled(bool enabled);

    /// A tool can bring a rate of 0 that the tool dialog has never seen. Tells the user of it, and is then false.
    bool checkRates();

    ToolDialogOptions options;
    /// Asked, when set, after the tool dialog was accepted. False discards what was entered there.
    std::function<bool(const vlTool&)> approve;

signals:
    /// The settings have just been taken from the tool dialog.
    void edited();

private:
    void editTool();

    CADDoc* m_doc;
    ToolpathToolSettings* m_settings;
    QLabel* m_label;
    QPushButton* m_button;
};
