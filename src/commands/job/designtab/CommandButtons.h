#pragma once

#include <QGroupBox>

#include <vector>

class CadCommandEx;
class QPushButton;
class VelmoraWindow;

/// A titled group of icon buttons, each of which queues a command.
class CommandButtons : public QGroupBox {
    Q_OBJECT

public:
    struct Entry {
        const char* command; ///< also the button's object name
        const char* icon;
        QString toolTip;
    };

    /// Entries whose command is not registered are left out.
    CommandButtons(VelmoraWindow* window, const QString& title, const std::vector<Entry>& entries);

    /// Enables the buttons whose commands can run now.
    void refresh();

private:
    struct Button {
        QPushButton* widget;
        CadCommandEx* command;
    };

    VelmoraWindow* m_window;
    std::vector<Button> m_buttons;
};
