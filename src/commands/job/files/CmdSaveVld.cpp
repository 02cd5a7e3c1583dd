/*
 * Registers one modal command under several names that writes the document to a path.
 * doRunCommand() settles the path, from the document or from askForPath(), lets save() write the
 * file and reports what came of it. Cancelling either the file dialog or the saving ends the
 * command as cancelled, with no message.
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "files/NativeSave.h"
#include "forms/FileDialogs.h"
#include "forms/Waits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

/// Saves the design as a native file: under its own name, or for the "SaveAs" names under one that is asked for.
class CmdSaveVld final : public CadCommandEx {
    Q_DECLARE_TR_FUNCTIONS(CmdSaveVld)

public:
    CmdSaveVld() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override
    {
        // The start of the name is what counts: the names with SaveAs ask for a path, and the
        // other two ask only when the document has no file name. The endings make no difference
        // here.
        return {"SaveAsVldGcode", "SaveVld", "SaveAsVld", "SaveVldV7", "SaveAsVldV7"};
    }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        const bool keepsName = doc->hasFileName() && !context.name.startsWith(u"SaveAs");
        const QString path = keepsName ? doc->fileName() : askForPath();
        if (path.isEmpty())
            return Result::cancelled();

        const DocWriters::SaveResult result = save(path);
        if (result.status == DocWriters::SaveResult::Status::Cancelled)
            return Result::cancelled();

        // A file that was saved can still come with a message, which is then shown without the
        // line about failure. A failure shows at least that line.
        QString message = result.message;
        if (result.saved())
            window->addRecentFile(path);
        else
            message.prepend(tr("The file could not be saved.") + "\n\n");
        if (!message.isEmpty())
            VelmoraWindow::messageBox(tr("Error"), message, window);
        return Result::done();
    }

    QString askForPath() const
    {
        VelmoraApp* app = VelmoraApp::instance();
        const QString path =
            askSaveFileName(window(), tr("Save as"), app->lastFolder(), tr("Velmora Files (*.vld)"), {"vld"});
        // Cancelling the dialog leaves the last folder as it was. A chosen folder is remembered
        // before the file is saved, so it stays even if that fails.
        if (!path.isEmpty())
            app->setLastFolder(QFileInfo(path).path());
        return path;
    }

    DocWriters::SaveResult save(const QString& path) const
    {
        // The saving code calls this with its running task; the wait is shown over the main window
        // and can be cancelled.
        const auto wait = [this](const std::shared_ptr<kr::progress>& progress, const QFuture<void>& task) {
            return waitForFuture(window(), DocWriters::SavingFileLabel, Cancellable::Yes, progress, task);
        };
        // The setting may come back as a string or as a list. Joining turns the list "a", "b" back
        // into "a,b" and leaves a single string as it is.
        const QVariant passphrase =
            VelmoraApp::instance()->settings().value("gcodePassphrase", QString(DocWriters::DefaultGcodePassphrase));
        // An INI value with a comma and no quotes is read as a list.
        return DocWriters::saveAsV2(wait, doc(), path,
                                    {.passphrase = passphrase.toStringList().join(',').toStdString()});
    }
};

const RegisterCommand<CmdSaveVld> registration;

} // namespace
