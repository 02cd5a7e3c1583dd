#pragma once

#include "app/WindowParts.h"
#include "commands/framework/CadCommandContext.h"
#include "commands/framework/Result.h"

#include <QMainWindow>

#include <memory>
#include <string>

class CADDoc;
class CADView;
class CPostJavaScript;
class CadCommandEx;
class ClipboardHandler;
class CommandManager;
class CommandRunner;
class DocumentLife;
class LeftPane;
class QSplitter;
class QStackedWidget;
class RecentFiles;
class SimulationView;
class WindowMenus;

/// The main window: one design, its views, and the place where commands run. To commands and panes it is the way to
/// everything else; the work itself is done by its collaborators in this folder.
class VelmoraWindow : public QMainWindow {
    Q_OBJECT

public:
    /// The file, if one is named, is opened once the event loop runs.
    explicit VelmoraWindow(WindowParts parts, const QString& fileToOpen = {});
    ~VelmoraWindow() override;

    /// The same object for the window's whole life.
    CADDoc* document() const { return m_doc.get(); }
    CADView* designView() const { return m_view; }
    /// Null when the window was given none.
    SimulationView* getSimulationView() const { return m_simulationView; }
    LeftPane* leftPane() const { return m_leftPane; }
    CommandManager& commandManager() const { return *m_commands; }
    const WindowParts& parts() const { return m_parts; }

    // Commands

    /// The request waits until no command other than an Immediate one is active.
    void enqueueCommand(const CadCommandContext& request);
    void enqueueCommand(const std::string& name, const QStringList& parameters = {});
    void enqueueCommand(const std::string& name, const QString& parameter);
    /// Runs at once, shows the result's message and runs the command that it names next. While another command is
    /// active, only an Immediate one is let through.
    Result executeCommand(const CadCommandContext& request);
    Result runCommand(const std::string& name, const QStringList& parameters = {});
    Result runCommand(const std::string& name, const QString& parameter);
    /// True when no command is running or queued and no change of design is under way.
    bool isIdle() const;

    // The side form. The window owns a pane from the moment it is handed over.

    /// Refuses, with a message, while another pane is docked. A refused pane is deleted too, so a wait for it ends.
    bool dockPane(QWidget* pane, CadCommandEx* owner);
    /// Deletes the command's pane once control is back in the event loop. Does nothing when it has none.
    void releasePane(CadCommandEx* owner);
    /// The same, but complains when the command has none.
    void undockPane(CadCommandEx* owner);
    void fitPaneToContents();

    // Views

    bool isSimulationVisible() const;
    void setShowSimulation(bool show);
    /// The reverse of setShowSimulation(), but it also fits the 3-D view when it shows that.
    void setShowDrawing(bool show);
    /// These two act on the view that is showing.
    void fitViewToJob();
    void resetView();

    // The design's life. These end the running commands and ask about unsaved changes, so they may take effect only
    // after they have returned, or not at all.

    void newFile();
    void openFile(const QString& path);
    void addRecentFile(const QString& path);

    /// Through the hooks of the active command.
    void undo();
    void redo();

    /// False while a Modal command runs, whose work in progress must not be cut, deleted or added to.
    bool acceptsEdits() const;

    enum class AskForPost { IfNeeded, Always };
    /// The post-processor that the user chose last, ready to use. Asks when there is none that loads.
    /// Null when that is cancelled.
    std::shared_ptr<CPostJavaScript> currentPost(AskForPost ask = AskForPost::IfNeeded);

    // Modal boxes. Without a parent they belong to the active window.

    static void messageBox(const QString& title, const QString& text, QWidget* parent = nullptr);
    static void messageBoxError(const QString& title, const QString& text, QWidget* parent = nullptr);
    /// True for Yes.
    static bool messageBoxQuestion(const QString& title, const QString& text, QWidget* parent = nullptr);

public slots:
    // For the 3-D view's failures: both say so and return to the design view.

    void loadDataError(const QString& message);
    /// Also turns the high-resolution simulation off.
    void openGlError(const QString& message);

signals:
    /// Once, at the end of construction.
    void newDocument();
    void simulationVisibleChanged(bool visible);
    /// Running commands must end: the design is about to be replaced or closed.
    void endCommands();
    /// The window is closing for certain.
    void aboutToClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildViews();
    void addParts();
    void connectDocument();
    void addStatusBar();
    void updateTitle();
    void restoreLayout();
    void saveLayout() const;

    WindowParts m_parts;
    std::unique_ptr<CADDoc> m_doc;
    std::unique_ptr<CommandManager> m_commands;
    std::unique_ptr<CommandRunner> m_runner;
    std::unique_ptr<RecentFiles> m_recentFiles;
    std::unique_ptr<DocumentLife> m_life;
    std::unique_ptr<ClipboardHandler> m_clipboard;
    std::unique_ptr<WindowMenus> m_menus;

    QSplitter* m_splitter = nullptr;
    LeftPane* m_leftPane = nullptr;
    QStackedWidget* m_views = nullptr;
    CADView* m_view = nullptr;
    SimulationView* m_simulationView = nullptr;
};
