/*
 * Checks two dialogs that prepare elements for a command: one turns selected text into curves, the
 * other picks a toolpath's vectors. Each test wraps the call in a lambda, `ask`, so that it can be
 * repeated with different answers and the dialog answered afterwards.
 */
#include "ScriptedCommand.h"
#include "elements/TextGeometry.h"
#include "toolpaths/ToolpathSelection.h"

#include <QListWidget>

TEST_CASE("selected text becomes curves, as one undo step, if the user agrees")
{
    WindowDriver ui;
    const DocElementExPtr square = drawSquare(ui);
    const DocElementExPtr text = ui.add(TextGeometry::fromText({}, 20.0, 1.0, "LO", QFont("Roboto")));
    ui.select({square, text});
    ElementList elements;
    TextConversionPrompt prompt{&ui.window(), &ui.doc()};
    const auto ask = [&] {
        elements = ui.doc().selectedElements();
        ui.perform([&] { CadCommandUtils::askConvertTextToCurves(prompt, elements); });
    };

    ask();
    ui.answer("No");
    // Declining takes the text out of the list and leaves the rest.
    CHECK(elements == ElementList{square});
    ask();
    // The prompt remembers the answer, so the second call opens no dialog; clearing `asked` makes
    // it forget.
    REQUIRE(ui.dialog() == nullptr);

    prompt.asked.clear();
    ask();
    ui.setChecked("dontAskAgain", true);
    ui.answer("Yes");
    // The square, one curve for the L, and two for the O with its inner outline make four.
    CHECK(elements.size() == 4);
    CHECK(ui.doc().selectedElements() == elements);
    CHECK(ui.doc().elements() == elements);

    ui.press("Ctrl+Z");
    CHECK(ui.doc().selectedElements() == ElementList{square, text});
    CHECK(ui.doc().elements().size() == 2);

    prompt.asked.clear();
    ask();
    // The box ticked earlier outlasts the cleared prompt, so the text is converted without a
    // question.
    CHECK(elements.size() == 4);
}

TEST_CASE("a toolpath takes its vectors from the selection or from a layer")
{
    WindowDriver ui;
    ToolpathSelection selection;
    const auto ask = [&] {
        ui.perform([&] {
            CadCommandUtils::selectFeatures(&ui.window(), &ui.doc(), selection, CadCommandUtils::Features::ClosedOnly);
        });
    };
    const auto chooseFirstLayer = [&] {
        ui.answer("Select by Layer");
        ui.dialog()->findChild<QListWidget*>()->setCurrentRow(0);
        ui.screenshot("select-by-layer");
        ui.answer("OK");
    };

    ask();
    chooseFirstLayer();
    // The layer is still empty at this point, and declining must leave the selection as it was.
    CHECK(ui.message().startsWith("No elements on layer"));
    ui.answer("No");
    CHECK(selection == ToolpathSelection{});

    const DocElementExPtr square = drawSquare(ui);
    ask();
    ui.answer("Use Current Selection");
    CHECK(selection == ToolpathSelection{{square->id()}, {}});

    ask();
    chooseFirstLayer();
    // Choosing a layer stores the layer's id and no element ids.
    CHECK(selection == ToolpathSelection{{}, {ui.doc().activeLayerId()}});
}
