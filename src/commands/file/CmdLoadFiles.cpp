/*
 * Shows a modal dialog with a list of numbered entries and returns done however the dialog is
 * closed.
 */
#include "app/VelmoraWindow.h"
#include "commands/file/FileImageList.h"
#include "commands/framework/CadCommandEx.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QDialog>

namespace {

constexpr QSize SmallestDialog(500, 400);
constexpr int TileCount = 5;

/// Shows the grid of sample files. Its tiles are blank, and choosing one opens nothing.
class CmdLoadFiles final : public CadCommandEx {
public:
    CmdLoadFiles() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"OpenSamples"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc*, const CadCommandContext&) override
    {
        QDialog dialog(window);
        dialog.setWindowTitle(tr("Open Sample File"));
        dialog.setMinimumSize(SmallestDialog);

        // The dialog is the parent of the list and of the layout, so both are destroyed with it
        // when this method returns.
        auto* list = named<FileImageList>("fileList", &dialog);
        // Counting starts at 1 because the number is shown, which gives "File 1" to "File 5".
        for (int number = 1; number <= TileCount; ++number)
            list->addItem(tr("File %1").arg(number));
        (new QVBoxLayout(&dialog))->addWidget(list);

        execDialog(&dialog);
        return Result::done();
    }
};

const RegisterCommand<CmdLoadFiles> registration;

} // namespace
