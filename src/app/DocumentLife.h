#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CommandRunner;
class VelmoraWindow;

/// New, Open and Close: the ways of leaving a design, none of which loses an edit without asking.
class DocumentLife {
    Q_DECLARE_TR_FUNCTIONS(DocumentLife)

public:
    DocumentLife(VelmoraWindow& window, CommandRunner& runner) : m_window(window), m_runner(runner) {}

    void newFile();
    void askAndOpenFile();
    void openFile(const QString& path);
    /// Whether the window may close now. While commands have yet to return the answer is no, and the window is closed
    /// again once they have.
    bool confirmClose();

private:
    /// Calls `next` once no command runs and unsaved changes have been dealt with; not at all if the user cancels.
    void leaveDesign(std::function<void()> next);
    bool offerToSave();
    void cancelCalculations();
    void startAfresh();
    void load(const QString& path);
    void showFromTheStart();

    VelmoraWindow& m_window;
    CommandRunner& m_runner;
    bool m_closeConfirmed = false;
};
