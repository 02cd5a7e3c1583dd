#pragma once

#include "commands/toolpath/kinds/ToolpathCommand.h"

#include <functional>

class ToolpathSettingsPane;

/// A toolpath command whose toolpath is in the document, and so is calculated and drawn, while its form is open.
/// Accepting the form records one undo step. Cancelling takes a new toolpath out again and puts an edited one back.
class LiveToolpathCommand : public ToolpathCommand {
    Q_OBJECT

protected:
    enum class Outcome { Accepted, PaneCancelled, DialogRejected };

    using ToolpathCommand::ToolpathCommand;

    virtual void prepareNew(IToolpath& toolpath) = 0;
    /// Lets the user change a private copy of the stored toolpath.
    virtual Outcome editCopy(IToolpath& copy) = 0;

    /// Docks the pane with the copy's name and vectors. On "Ok", takes those back and calls `readBack` for the rest.
    Outcome runPane(ToolpathSettingsPane* pane, IToolpath& copy, const std::function<void()>& readBack);
    Outcome runDialog(QDialog& dialog);
    /// Shows a change in the document while the form is still open.
    void preview(const QString& uuid, const std::function<void(IToolpath&)>& change);

private:
    Result create(const std::shared_ptr<IToolpath>& toolpath) final;
    Result edit(const ToolpathPtr& stored) final;
    /// Null unless the form was accepted.
    ToolpathPtr editAndStore(const IToolpath& stored, Result& result);
};

/// The same, with the toolpath as its own kind.
template <class Kind>
class LiveToolpathCommandFor : public LiveToolpathCommand {
protected:
    using LiveToolpathCommand::LiveToolpathCommand;

    virtual void setStartValues(Kind& toolpath) = 0;
    virtual Outcome editSettings(Kind& copy) = 0;

private:
    void prepareNew(IToolpath& toolpath) final { setStartValues(static_cast<Kind&>(toolpath)); }
    Outcome editCopy(IToolpath& copy) final { return editSettings(static_cast<Kind&>(copy)); }
};
