#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "forms/FileDialogs.h"
#include "relief/vlArtDoc.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

bool savePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

/// Writes the relief as a picture: white at height 0, black at the top, and clear where it is empty.
/// A parameter names the file.
class CmdSaveModelAsPng : public CadCommandEx {
public:
    CmdSaveModelAsPng() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"SaveModelAsImage"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        QString path = context.parameters.value(0);
        if (path.isEmpty()) {
            VelmoraApp* app = VelmoraApp::instance();
            path =
                askSaveFileName(window, tr("Save Model as PNG"), app->lastFolder(), tr("PNG Image (*.png)"), {"png"});
            if (path.isEmpty())
                return Result::cancelled();
            app->setLastFolder(QFileInfo(path).path());
        }

        if (doc->artDoc()->isCompositeBusy())
            return Result::error(tr("Please wait for the 3D model to finish rebuilding."));

        // The relief's first row is the near edge of the stock, which belongs at the bottom of the picture.
        const QImage image = doc->artDoc()->compositeImage().mirrored(false, true);
        bool saved = false;
        runInBackground([&] { saved = savePng(image, path); }, tr("Saving Image"));
        return saved ? Result::done() : Result::error(tr("The file could not be saved."));
    }
};

const RegisterCommand<CmdSaveModelAsPng> registration;

} // namespace
