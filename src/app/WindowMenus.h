#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class ClipboardHandler;
class DocumentLife;
class QAction;
class QMenu;
class VelmoraWindow;

/// Builds the window's menus with their keys, and keeps the entries enabled as far as they can be used.
/// An entry whose command is not registered, or whose part the window was not given, is left out.
class WindowMenus : public QObject {
    Q_OBJECT

public:
    WindowMenus(VelmoraWindow& window, DocumentLife& life, ClipboardHandler& clipboard, QMenu* recentFiles);

private:
    enum class Start { Queued, AtOnce };

    void addFileMenu(DocumentLife& life, QMenu* recentFiles);
    void addEditMenu();
    void addSelectMenu(QMenu* edit);
    void addArrangeMenu(QMenu* edit);
    void addViewMenu();
    void addHelpMenu();

    QAction* add(QMenu* menu, const QString& text, const QList<QKeySequence>& keys, std::function<void()> handler);
    void addCommand(QMenu* menu, const QString& text, const char* command, const QKeySequence& key = {},
                    Start start = Start::Queued);
    void addPart(QMenu* menu, const QString& text, const std::function<void(VelmoraWindow*)>& part);

    void clipboardChanged();
    void updateEnabled();

    VelmoraWindow& m_window;
    ClipboardHandler& m_clipboard;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_delete = nullptr;
};
