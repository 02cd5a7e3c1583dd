/*
 * Registers a modal command that lets the user choose a printer and then paints the printable
 * items of the view's scene on it. The dialog and print() share one QPrinter, which carries the
 * chosen settings from the first to the second.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/job/files/Printing.h"
#include "view/CADView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

/// Prints the visible vectors on one page, scaled to fit.
class CmdPrint final : public CadCommandEx {
    // Makes tr() look up this class's texts under the context CmdPrint.
    Q_DECLARE_TR_FUNCTIONS(CmdPrint)

public:
    CmdPrint() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Print"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc*, const CadCommandContext&) override
    {
        // Checked first, so that the user does not go through the dialog for an empty page.
        if (printableItems(*view()->docScene()).empty())
            return Result::error(tr("There are no vectors to print."));

        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, window);
        if (execDialog(&dialog) == QDialog::Accepted)
            print(printer);
        return Result::done();
    }

    void print(QPrinter& printer) const
    {
        qDebug() << "Page Size:" << printer.pageLayout().pageSize().name();
        qDebug() << "Full Page Mode:" << printer.fullPage();
        QPainter painter(&printer);
        // The painter is inactive when printing could not be started, and then nothing is painted.
        // The size passed on is the page's printable area in pixels at the printer's resolution.
        if (painter.isActive())
            paintOnPage(painter, printableItems(*view()->docScene()),
                        printer.pageLayout().paintRectPixels(printer.resolution()).size());
    }
};

const RegisterCommand<CmdPrint> registration;

} // namespace
