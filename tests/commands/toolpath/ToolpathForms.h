#pragma once

#include "elements/CircleGeometry.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/ToolpathManager.h"

#include <QJsonArray>

/// A window whose design has a toolpath group and one selected circle.
class ToolpathForms : public WindowDriver {
public:
    explicit ToolpathForms(bool metric = true)
    {
        doc().setDisplayMM(metric);
        manager().addGroup();
        select({add(CircleGeometry::create({50, 50}, 8))});
    }

    ToolpathManager& manager() const { return *doc().toolpathManager(); }

    /// Opens the form of a new toolpath for the selection.
    void create(const char* command)
    {
        run(command);
        answer("Use Current Selection");
    }
    /// As the Toolpaths tab does while Shift is held.
    void createUnasked(const char* command)
    {
        perform([this, command] { window().enqueueCommand(CadCommandContext{command, {}, {{"shift", "1"}}}); });
    }
    void edit(const char* command, int index = 0) { run(command, {manager().toolpathAt(index)->uuid()}); }
    void accept() { dialog() ? answer("OK") : clickOn("okButton"); }
    void cancel() { dialog() ? answer("Cancel") : clickOn("cancelButton"); }

    template <class Kind>
    const Kind& toolpath(int index = 0) const
    {
        const auto* found = dynamic_cast<const Kind*>(manager().toolpathAt(index).get());
        REQUIRE(found);
        return *found;
    }

    /// The stored form of the whole tree.
    QJsonArray tree() const
    {
        QJsonArray all;
        for (const ToolpathGroupPtr& group : manager().groups())
            all.append(group->toJson());
        for (const ToolpathPtr& toolpath : manager().allToolpaths())
            all.append(toolpath->toJson());
        return all;
    }
};
