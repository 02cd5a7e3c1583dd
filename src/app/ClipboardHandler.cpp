/*
 * Moves elements to and from the system clipboard and takes in pictures, SVG and files that are
 * pasted or dropped. Copy and cut write the program's own format, and paste prefers that format to
 * any other. Everything else goes through `pasteImageOrSvg`, which tries SVG first and then a
 * picture. Files and pictures are not imported here: they become commands queued on the window,
 * while pasted elements and cuts go onto the document's undo stack.
 */
#include "app/ClipboardHandler.h"

#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "document/ToolpathLinks.h"
#include "foundation/Log.h"
#include "view/CADView.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <map>

namespace {

constexpr char SvgMimeType[] = "image/svg+xml";

/// Null for a file that no command imports.
const char* importCommandFor(const QString& path)
{
    static constexpr std::pair<const char*, const char*> commandsByEnding[] = {
        {"dxf", "InsertDXF"}, {"vld", "Import2d"}, {"svg", "Import2d"},
        {"png", "Trace"},     {"jpg", "Trace"},    {"jpeg", "Trace"},
    };
    for (const auto& [ending, command] : commandsByEnding) {
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return command;
    }
    return nullptr;
}

// A cheap test that parses nothing: any text with "svg" in it passes, so a yes here doesn't
// promise that the import will succeed.
bool holdsImageOrSvg(const QMimeData& data)
{
    if (data.hasImage()) {
        qDebug() << "Image found in clipboard";
        return true;
    }
    if (data.hasFormat(SvgMimeType)) {
        qDebug() << "SVG found in clipboard";
        return true;
    }
    return data.hasText() && data.text().contains(u"svg");
}

// The picture travels as the text argument of a queued command, hence base64.
QString toBase64Png(const QImage& image)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return QString::fromLatin1(png.data().toBase64());
}

void logFormats(const QMimeData& data)
{
    kr::LogInfo("Available formats in clipboard:");
    for (const QString& format : data.formats())
        kr::LogInfo(fmt::format("{}: {} bytes", format.toStdString(), data.data(format).size()));
}

} // namespace

// Stores the answer in `m_pasteable`, so it holds only until the clipboard changes and has to be
// refreshed by another call.
void ClipboardHandler::checkClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    m_pasteable = data && (data->hasFormat(ClipboardDocument::MimeType) || holdsImageOrSvg(*data));
}

void ClipboardHandler::copy(const ElementList& elements)
{
    if (!elements.isEmpty())
        writeClipboard(elements, ClipboardDocument::Operation::Copy);
}

void ClipboardHandler::cut(const ElementList& elements)
{
    if (elements.isEmpty())
        return;
    // The clipboard is filled first, while the document still has the elements whose toolpaths are
    // looked up.
    writeClipboard(elements, ClipboardDocument::Operation::Cut);
    CADDoc* doc = m_window.document();
    doc->pushUndo(DocActions::deleteElements(elements, doc));
}

void ClipboardHandler::writeClipboard(const ElementList& elements, ClipboardDocument::Operation operation)
{
    const QList<QStringList> toolpathIds = toolpathUuidsOf(m_window.document(), elements);
    const QJsonArray entries = ClipboardDocument::clipboardEntries(elements, toolpathIds);
    auto* data = new QMimeData;
    data->setData(ClipboardDocument::MimeType, ClipboardDocument::encode(entries, operation));
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void ClipboardHandler::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    logFormats(*data);
    if (!data->hasFormat(ClipboardDocument::MimeType)) {
        pasteImageOrSvg(data);
        return;
    }
    m_window.document()->pushUndo(pasteElements(ClipboardDocument::decode(data->data(ClipboardDocument::MimeType))));
}

UndoActionPtr ClipboardHandler::pasteElements(const QJsonArray& entries)
{
    // With the simulation showing, the cursor has no place in the design view to paste at, so no
    // centre is given.
    const auto centre = m_window.isSimulationVisible() ? std::nullopt : cursorScenePosition(m_window.designView());
    return ClipboardDocument::pasteElements(m_window.document(), entries, centre);
}

// True means that the data was dealt with, even if the user then cancels the choice of what to do
// with a picture.
bool ClipboardHandler::pasteImageOrSvg(const QMimeData* data)
{
    if (!data)
        return false;
    // Data declared as SVG is settled here: if its import fails, neither text nor picture is
    // tried. Plain text that is refused does fall through to the picture.
    if (data->hasFormat(SvgMimeType))
        return importSvgText(QString::fromUtf8(data->data(SvgMimeType)));
    if (data->hasText() && importSvgText(data->text()))
        return true;

    const auto image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
        if (!data->formats().isEmpty())
            qDebug() << "Data found in clipboard. Size:" << data->data(data->formats().first()).size();
        return false;
    }
    qDebug() << "Image found in clipboard. Size:" << image.size();
    const QString encoded = toBase64Png(image);
    qDebug() << "Base64 image size:" << encoded.size();
    if (const std::string command = chooseImageCommand(); !command.empty())
        m_window.enqueueCommand(command, encoded);
    return true;
}

// Returns an empty string when the user cancels, because the Cancel button is deliberately not in
// the map. The box owns the buttons that serve as keys, so the map is of use only while the box
// exists.
std::string ClipboardHandler::chooseImageCommand()
{
    QMessageBox box(&m_window);
    box.setText(tr("How would you like to apply the image?"));
    const std::map<const QAbstractButton*, std::string> commands = {
        {box.addButton(tr("Trace Image"), QMessageBox::ActionRole), "Trace"},
        {box.addButton(tr("Use as background"), QMessageBox::ActionRole), "BackgroundSetup"},
        {box.addButton(tr("Import as 3D component"), QMessageBox::ActionRole), "TextureModel"},
    };
    box.addButton(QMessageBox::Cancel);
    box.exec();
    const auto chosen = commands.find(box.clickedButton());
    return chosen == commands.end() ? std::string() : chosen->second;
}

// The importer is a function held by the window's parts and may be unset; the text then counts as
// refused.
bool ClipboardHandler::importSvgText(const QString& text)
{
    const auto& import = m_window.parts().importSvgText;
    return import && import(&m_window, text);
}

// True means only that a command was queued for the path, not that the file could be read.
bool ClipboardHandler::importFile(const QString& path)
{
    const char* command = importCommandFor(path);
    if (command)
        m_window.enqueueCommand(command, path);
    return command != nullptr;
}

// Uses the same two tests as the drop itself, but text that merely mentions "svg" can be accepted
// here and still be refused by `dropEvent`.
bool ClipboardHandler::accepts(const QMimeData* data)
{
    const auto isImportable = [](const QUrl& url) { return importCommandFor(url.toLocalFile()) != nullptr; };
    return data && (std::ranges::any_of(data->urls(), isImportable) || holdsImageOrSvg(*data));
}

bool ClipboardHandler::dropEvent(const QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    if (!data)
        return false;
    bool taken = false;
    // No short cut after the first success: two DXF files and a text file queue two commands and
    // give true. The data itself is tried only when no file was taken, so a file isn't also
    // imported as a picture.
    for (const QUrl& url : data->urls())
        taken |= importFile(url.toLocalFile());
    return taken || pasteImageOrSvg(data);
}
