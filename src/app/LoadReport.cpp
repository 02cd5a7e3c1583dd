/*
 * Turns the outcome of a load into messages and queued commands: warnings come first, then the one
 * follow-up that the result names.
 */
#include "app/LoadReport.h"

#include "app/VelmoraWindow.h"
#include "files/DocLoaders.h"

bool showLoadResult(VelmoraWindow* window, const DocLoaders::LoadResult& result)
{
    using namespace DocLoaders;

    if (!result)
        return false;
    if (!result.warnings.isEmpty())
        VelmoraWindow::messageBoxError(WarningsTitle, result.warningText(), window);

    // Without a default case, compilers can warn when a new follow-up is not handled here.
    switch (result.followUp) {
    case FollowUp::None:
        break;
    case FollowUp::ShowNotes:
        window->enqueueCommand("Notes");
        break;
    case FollowUp::OfferTrace:
        if (VelmoraWindow::messageBoxQuestion(OfferTraceTitle, OfferTraceText, window))
            window->enqueueCommand("Trace", result.images);
        break;
    case FollowUp::WarnSvgText:
        VelmoraWindow::messageBoxError(SvgTextTitle, SvgTextWarning, window);
        break;
    }
    return true;
}
