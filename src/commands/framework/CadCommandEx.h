#pragma once

#include "commands/framework/CadCommandContext.h"
#include "commands/framework/CommandManager.h"
#include "commands/framework/Result.h"
#include "view/ViewCommand.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CADDoc;
class CADView;
class QDialog;
class QWidget;
class VelmoraWindow;

namespace kr {
class progress;
}

/// The base of everything that the user can ask for by name.
///
/// A class has one object for the life of the window, so options kept in members last from run to run. A run is one
/// call of doRunCommand(). While that waits for the user, in runForm() or execDialog(), events keep flowing and reach
/// the hooks below. Whatever a run leaves behind (its form, its snap points, the view's state) is put right after it.
class CadCommandEx : public QObject, public ViewCommand {
    Q_OBJECT

public:
    enum class Mode {
        Edit = 0,      ///< undo and redo stay possible, and end the command unless it says otherwise
        Modal = 1,     ///< the window refuses undo, redo, cut, paste and delete
        Immediate = 2, ///< may run while another command is active
    };

    /// Thrown out of a wait when the program is ending. The run counts as cancelled.
    struct program_end_exception {};

    explicit CadCommandEx(Mode mode) : m_mode(mode) {}

    virtual std::vector<std::string> commandNames() const = 0;
    /// The first of those.
    QString name() const;
    /// Decides only whether a button is offered: a run has to make its own checks.
    virtual bool canRun(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context);

    /// Runs this command at once, even inside another, and shows nothing of the result. Refused while it is active.
    Result runCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context);
    /// Has to make doRunCommand() return soon. The base closes the form.
    virtual void endCommand();

    Mode mode() const { return m_mode; }
    bool isImmediate() const { return m_mode == Mode::Immediate; }
    /// True during doRunCommand().
    bool isActive() const { return m_active; }
    /// Whether the present or latest run was ended by CommandManager::endAllCommands().
    bool wasEndedByManager() const { return m_endedByManager; }
    /// True while the design holds changes of this run that are not on the history yet. An Immediate command must not
    /// edit then: its undo step would hold shapes that the history never leads to.
    virtual bool hasUnrecordedChanges() const { return false; }
    static bool isProgramClosing();

    // Around the window's undo and redo, while the command is active.

    /// False stops the window, also for a command that has just taken the step itself. The base: not Modal.
    virtual bool allowsUndo();
    virtual bool allowsRedo();
    /// The base ends the command.
    virtual void beforeUndo();
    virtual void beforeRedo();
    virtual void afterUndo() {}
    virtual void afterRedo() {}

    // The design view's input arrives through the hooks of ViewCommand.

    // Waits. Each throws program_end_exception when the program is ending.

    /// Docks the form, which the window then owns, and returns once it is gone: see closeForm().
    void runForm(QWidget* form);
    /// Keeps the events flowing until the object has been destroyed.
    void waitUntilDestroyed(QObject* object);
    /// The result of QDialog::exec(). The dialog is rejected when the command has to end.
    int execDialog(QDialog* dialog);
    /// Runs `work` on another thread behind a box that shows `message`. What it throws is thrown again here.
    void runInBackground(const std::function<void()>& work, const QString& message);
    /// The same behind a progress bar with a Cancel button. True when it was CANCELLED.
    bool runWithProgress(const std::function<void(std::shared_ptr<kr::progress>)>& task, const QString& text);

    /// Takes the command's form away, if it has one, and has it deleted once control is back in the event loop.
    /// A drag that is still under way is aborted.
    void closeForm();

signals:
    void programEnding();
    /// The manager is ending the command, just before endCommand().
    void ending();

protected:
    virtual Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) = 0;
    /// Called after every run, however it ended: the place to let go of previews and elements.
    virtual void afterRun() {}

    // Those of the present or latest run; null before the first.

    VelmoraWindow* window() const { return m_window; }
    CADDoc* doc() const { return m_doc; }
    CADView* view() const;

private:
    friend class CommandManager;

    virtual void resetInput() {}
    Result runGuarded(const CadCommandContext& context);
    void tidyUp();
    void endByManager();
    static void setProgramClosing(bool closing);

    const Mode m_mode;
    bool m_active = false;
    bool m_endedByManager = false;
    VelmoraWindow* m_window = nullptr;
    CADDoc* m_doc = nullptr;
};
