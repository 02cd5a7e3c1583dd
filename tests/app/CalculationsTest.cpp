#include "ScriptedCommand.h"
#include "foundation/progress.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/vlTool.h"

#include <QThread>

namespace {

/// Calculates until it is cancelled.
class EndlessToolpath : public IToolpath {
public:
    EndlessToolpath(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, 1) {}
    EndlessToolpath(const EndlessToolpath& other, const QString& uuid) : IToolpath(other, uuid, 1) {}

    const char* typeIdLiteral() const override { return "endless"; }
    const char* typeDisplayName() const override { return "Endless"; }
    vlTool tool() const override { return {}; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override
    {
        return std::make_shared<EndlessToolpath>(*this, uuid);
    }

    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs&,
                                              const std::shared_ptr<kr::progress>& progress) const override
    {
        while (!progress->Killed())
            QThread::msleep(5);
        return nullptr;
    }

private:
    void writeJson(QJsonObject&) const override {}
    bool readJson(const QJsonObject&, int) override { return true; }
};

} // namespace

TEST_CASE("New and Quit stop a running calculation")
{
    WindowDriver ui;
    const ToolpathManager* manager = ui.doc().toolpathManager();

    for (const char* entry : {"New", "Quit"}) {
        addToolpath<EndlessToolpath>(ui.doc(), {drawSquare(ui)});
        ui.waitUntil([&] { return manager->toolpathsCalculating(); });

        ui.menu("File", entry);
        ui.answer("Discard");

        CHECK(ui.dialog() == nullptr);
        CHECK_FALSE(manager->toolpathsCalculating());
    }
    CHECK_FALSE(ui.window().isVisible());
}

TEST_CASE("a pasted element joins the toolpaths of its original")
{
    WindowDriver ui;
    const DocElementExPtr original = drawSquare(ui);
    addToolpath<EndlessToolpath>(ui.doc(), {original});

    ui.press("Ctrl+C");
    ui.press("Ctrl+V");

    const ToolpathPtr toolpath = ui.doc().toolpathManager()->toolpathAt(0);
    CHECK(toolpath->elementIds().size() == 2);
    CHECK(toolpath->containsElementId(original->id()));
    CHECK(toolpath->containsElementId(ui.doc().selectedElementIds().first()));
}
