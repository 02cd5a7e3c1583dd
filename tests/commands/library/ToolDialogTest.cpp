/*
 * Runs the tool editor on copies of tools and checks that it changes no more than what was typed.
 * open() starts the editor on a writable copy in a chosen unit, and accepted tells afterwards how
 * it ended. The tests send the shipped tools through unchanged, try values outside the limits, and
 * follow a depth with more digits than its field shows.
 */
#include "commands/library/ToolDialog.h"

#include "app/VelmoraApp.h"
#include "libraries/ToolCsv.h"
#include "libraries/ToolDatabase.h"
#include "support/ui/WindowDriver.h"

namespace {

/// Runs the tool editor on copies of tools, which can always be edited.
struct ToolEditor : WindowDriver {
    void open(const vlTool& original, bool metric)
    {
        tool = std::make_shared<vlTool>(original);
        tool->setReadOnly(false);
        tool->setDisplayMM(metric);
        // Set again only when editTool returns, so an editor that is still open or was cancelled
        // reads as false.
        accepted = false;
        perform([this] { accepted = editTool(&window(), tool); });
    }

    /// Whatever is still open.
    void cancel()
    {
        // A message lies on top of the editor and has to go first. With neither open, nothing
        // happens, so this can be called after a success too.
        if (!message().isEmpty())
            dismissMessage();
        if (dialog())
            answer("Cancel");
    }

    std::shared_ptr<vlTool> tool;
    bool accepted = false;
};

} // namespace

TEST_CASE("every shipped tool goes through the tool editor unchanged, in either unit")
{
    ToolEditor ui;
    int walked = 0;
    for (const auto& library : VelmoraApp::instance()->toolDatabase()) {
        for (const auto& shipped : library->tools) {
            for (const bool metric : {true, false}) {
                CAPTURE(library->fileName);
                CAPTURE(shipped->number());
                CAPTURE(metric);
                ui.open(*shipped, metric);
                // Taken after open() has set the unit and the read-only flag, so a difference
                // later can only come from the editor.
                const QString stored = toolCsvLine(ui.tool.get());
                ui.answer("Ok");
                CHECK(ui.message() == "");
                // Does nothing if OK was accepted. After a refusal it clears the way for the next
                // tool.
                ui.cancel();
                CHECK(ui.accepted);
                CHECK(toolCsvLine(ui.tool.get()) == stored);
                ++walked;
            }
        }
    }
    // An empty database would pass the loops without a single check.
    CHECK(walked > 0);
}

TEST_CASE("a number out of range is refused with its limits in the tool's own units")
{
    ToolEditor ui;
    // The limits follow the unit shown: the smallest depth is 0.0001 in inches but 0.001 in
    // millimetres. The values typed lie just or well outside.
    const std::tuple<bool, const char*, const char*, const char*> refusals[] = {
        {false, "slotDepth", "0.00005", "'Depth' must be between 0.0001 and 10000.000 in"},
        {true, "slotDepth", "0.0005", "'Depth' must be between 0.001 and 10000.000 mm"},
        {false, "plungerate", "0.1", "'Plungerate' must be between 0.500 and 10000.000 in / min"},
        {true, "surfaceFeedrate", "20000", "'Feedrate' must be between 0.500 and 10000.000 mm/min"},
        {true, "diameter", "0", "'Diameter' must be between 0.001 and 100.000 mm"},
    };
    for (const auto& [metric, field, typed, message] : refusals) {
        CAPTURE(field);
        ui.open(VelmoraApp::defaultTool(), metric);
        ui.fill(field, typed);
        ui.answer("Ok");
        CHECK(ui.dismissMessage() == message);
        // The refused field gets the focus, ready to be corrected.
        CHECK(ui.find(field)->hasFocus());
        ui.cancel();
        CHECK_FALSE(ui.accepted);
    }
}

TEST_CASE("a depth finer than the field shows is kept until it is typed over")
{
    ToolEditor ui;
    vlTool engraver = VelmoraApp::defaultTool();
    engraver.setReadOnly(false);
    // 0.00094 in has one digit more than the field shows, so it appears as 0.0009. Reading the
    // field back would lose the rest, hence the exact comparison below.
    engraver.setSlotDepth(0.00094 * 25.4);
    ui.open(engraver, false);
    CHECK(ui.text("slotDepth") == "0.0009");
    ui.fill("name", "Fine");
    ui.answer("Ok");
    REQUIRE(ui.accepted);
    CHECK(ui.tool->slotDepth() == 0.00094 * 25.4);

    ui.open(*ui.tool, false);
    // The same digits as shown, but typed this time, so the value becomes 0.0009 in, or 0.02286
    // mm.
    ui.fill("slotDepth", "0.0009");
    ui.answer("Ok");
    REQUIRE(ui.accepted);
    CHECK(ui.tool->slotDepth() == doctest::Approx(0.0009 * 25.4).epsilon(1e-12));
}
