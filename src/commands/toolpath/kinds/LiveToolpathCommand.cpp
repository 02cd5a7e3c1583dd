/*
 * Keeps a toolpath in the manager while its form is open, and turns the outcome into one undo step
 * or a rollback. Both create() and edit() go through editAndStore(), which has a copy edited and
 * swaps it in only on acceptance. In the meantime preview() may replace the stored toolpath, so a
 * cancelled edit has to look for it by uuid.
 */
#include "commands/toolpath/kinds/LiveToolpathCommand.h"

#include "commands/toolpath/forms/ToolpathSettingsPane.h"
#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"
#include "view/CADView.h"

Result LiveToolpathCommand::create(const std::shared_ptr<IToolpath>& toolpath)
{
    // The start values have to be in place before the toolpath is appended, since from then on it
    // is part of the document.
    prepareNew(*toolpath);
    manager().appendToolpath(toolpath);

    Result result;
    if (const ToolpathPtr added = editAndStore(*toolpath, result))
        doc()->pushUndo(DocActions::createAddToolpathAction(doc(), added, manager().groupOf(added.get())->uuid()));
    else
        manager().discardToolpath(toolpath.get());
    return result;
}

Result LiveToolpathCommand::edit(const ToolpathPtr& stored)
{
    Result result;
    // The pointers differ only if a preview replaced the original, and only then does the original
    // have to be put back.
    if (const ToolpathPtr edited = editAndStore(*stored, result))
        doc()->pushUndo(DocActions::editToolpathAction(traits().editUndoName, stored, edited));
    else if (const ToolpathPtr previewed = manager().findToolpath(stored->uuid()); previewed && previewed != stored)
        manager().replaceToolpath(stored);
    return result;
}

ToolpathPtr LiveToolpathCommand::editAndStore(const IToolpath& stored, Result& result)
{
    const std::shared_ptr<IToolpath> copy = stored.copy();
    const Outcome outcome = editCopy(*copy);
    // A cancelled pane counts as done and only a rejected dialog as cancelled, so callers tell
    // acceptance by the returned pointer.
    result = outcome == Outcome::DialogRejected ? Result::cancelled() : Result::done();
    // A toolpath that left the manager while its form was open is not stored again, even if the
    // form was accepted.
    if (outcome != Outcome::Accepted || !manager().findToolpath(copy->uuid()))
        return nullptr;
    return manager().replaceToolpath(copy);
}

LiveToolpathCommand::Outcome LiveToolpathCommand::runPane(ToolpathSettingsPane* pane, IToolpath& copy,
                                                          const std::function<void()>& readBack)
{
    pane->toolpathName = copy.name();
    pane->selection = copy.elementsAndLayers();
    pane->updateWidgets();

    // The pane is gone by the time the wait is over.
    Outcome outcome = Outcome::PaneCancelled;
    const QObject wait;
    connect(pane, &ToolpathSettingsPane::endPane, &wait, [&](bool accepted) {
        if (accepted) {
            copy.setName(pane->toolpathName);
            copy.setElementsAndLayers(pane->selection);
            readBack();
            outcome = Outcome::Accepted;
        }
        closeForm();
    });
    view()->guiSelectOnly();
    runForm(pane);
    return outcome;
}

LiveToolpathCommand::Outcome LiveToolpathCommand::runDialog(QDialog& dialog)
{
    return execDialog(&dialog) == QDialog::Accepted ? Outcome::Accepted : Outcome::DialogRejected;
}

void LiveToolpathCommand::preview(const QString& uuid, const std::function<void(IToolpath&)>& change)
{
    const ToolpathPtr stored = manager().findToolpath(uuid);
    if (!stored)
        return;
    const std::shared_ptr<IToolpath> changed = stored->copy();
    change(*changed);
    // Comparing the hashes avoids replacing the toolpath when the change makes no difference.
    if (changed->jsonHash() != stored->jsonHash())
        manager().replaceToolpath(changed);
}
