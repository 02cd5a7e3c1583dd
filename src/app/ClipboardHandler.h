#pragma once

#include "document/ClipboardDocument.h"
#include "elements/DocElementEx.h"

#include <QCoreApplication>

class QDropEvent;
class QMimeData;
class VelmoraWindow;

/// Brings content into and out of a window's design by way of the clipboard and by drag and drop: our own elements,
/// SVG, pictures and files.
class ClipboardHandler {
    Q_DECLARE_TR_FUNCTIONS(ClipboardHandler)

public:
    explicit ClipboardHandler(VelmoraWindow& window) : m_window(window) {}

    /// Brings canPaste() up to date.
    void checkClipboard();
    bool canPaste() const { return m_pasteable; }

    void copy(const ElementList& elements);
    void cut(const ElementList& elements);
    /// Elements are centred on the pointer when that is over the design view.
    void paste();

    /// Whether a drag looks like something that dropEvent() would take.
    static bool accepts(const QMimeData* data);
    /// For drops anywhere on the window, the design view included. True when anything was taken.
    bool dropEvent(const QDropEvent& event);

private:
    void writeClipboard(const ElementList& elements, ClipboardDocument::Operation operation);
    UndoActionPtr pasteElements(const QJsonArray& entries);
    bool pasteImageOrSvg(const QMimeData* data);
    bool importSvgText(const QString& text);
    bool importFile(const QString& path);
    /// Empty when cancelled.
    std::string chooseImageCommand();

    VelmoraWindow& m_window;
    bool m_pasteable = false;
};
