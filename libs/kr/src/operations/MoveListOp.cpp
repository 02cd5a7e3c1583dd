/*
 * Writes an operation's comment and moves to the output, reporting progress after each move. A
 * hidden or disabled operation writes nothing and succeeds, while a stopped one keeps what was
 * already written.
 */
#include "operations/MoveListOp.h"

#include "foundation/progress.h"
#include "machining/COutput.h"

bool MoveListOp::Output(COutput& output, const std::shared_ptr<kr::progress>& progress)
{
    if (visible && enabled) {
        const OutputTexts texts = GetOutputTexts();
        progress->Begin(static_cast<int>(moves.size()), texts.progressMessage);
        output.Comment(texts.comment);
        for (const auto& move : moves) {
            move->Output(output);
            if (!progress->Step())
                return false;
        }
    }
    progress->Done();
    return true;
}
