/*
 * Tests two diagnostic tools. ImUi fills a dialog by calling a builder function that describes the
 * whole content, and calls it again after input, so widgets appear and vanish with what the
 * builder mentions. The Voronoi command reports on the selected closed vectors and can add their
 * medial axis to the document.
 */
#include "commands/job/diagnostics/ImUi.h"
#include "elements/CircleGeometry.h"
#include "elements/RectangleGeometry.h"
#include "support/model/Vectors.h"
#include "support/ui/WindowDriver.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TEST_CASE("the test dialog follows its check box, its button and its field")
{
    WindowDriver ui;
    ui.run("Test");
    ui.clickOn("Increment");
    CHECK(ui.text("text_1_number") == "2");

    ui.clickOn("textinput_string_1_Test String");
    ui.press("Ctrl+A");
    ui.type("typed");
    // Typing alone does not change the output; the field hands over its text on Return.
    CHECK(ui.text("text_1_output") == "output");
    ui.press("Return");
    CHECK(ui.text("text_1_output") == "typed");

    ui.clickOn("Change text");
    ui.screenshot("test-dialog");
    CHECK(ui.shows("text_1_unchecked"));
    CHECK_FALSE(ui.shows("text_1_checked"));
    CHECK(ui.text("text_1_number") == "1");
    CHECK_FALSE(ui.find("button_2_Ok")->isEnabled());

    // Ticks the box again, which enables Ok. A disabled button could not take the focus that is
    // checked below.
    ui.clickOn("Change text");
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, {});
    QApplication::sendEvent(ui.dialog(), &backtab);
    CHECK(ui.find("button_2_Ok")->hasFocus());
    ui.answer("Cancel");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("widgets that a frame no longer mentions go away, even the button whose click caused it")
{
    QDialog dialog;
    bool expanded = true;
    QString name = "a";
    // The first frame is built in the constructor, so the widgets exist right after it. The
    // builder holds references to "expanded" and "name", which therefore have to outlive it.
    const ImUi filler(&dialog, [&](ImUi* ui) {
        ui->beginVertical(true, 0);
        if (expanded) {
            ui->beginHorizontal(true, 0);
            ui->textInput("Name", &name, ImUi::Commit::Live);
            // button() returns true in the frame that handles the click. That frame still has to
            // close its row; the next one skips the row altogether.
            expanded = !ui->button("Collapse");
            ui->endHorizontal();
        }
        ui->endVertical();
    });

    dialog.findChild<QLineEdit*>()->insert("b");
    CHECK(name == "ab");
    dialog.findChild<QPushButton*>()->click();
    // No event loop runs here, so the postponed deletions are carried out by hand. The outer
    // vertical container is the one widget that remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CHECK(dialog.findChildren<QWidget*>().size() == 1);
}

TEST_CASE("a builder that misuses scopes is told so")
{
    QDialog dialog;
    CHECK_THROWS_AS(ImUi(&dialog, [](ImUi* ui) { ui->text("loose"); }), std::runtime_error);
    CHECK_THROWS_WITH(ImUi(&dialog, [](ImUi* ui) { ui->endHorizontal(); }),
                      "ImUi: endHorizontal() called without matching beginHorizontal()");
}

TEST_CASE("the Voronoi report adds a rectangle's medial axis as one undo step")
{
    WindowDriver ui;
    ui.run("Voronoi");
    CHECK(ui.dismissMessage() == "No closed vectors selected.");

    ui.select({ui.add(RectangleGeometry::create({0, 0}, 100, 40))});
    ui.run("Voronoi");
    ui.screenshot("voronoi");
    const QString report = ui.dismissMessage();
    CHECK(report.contains("Collected 1 Voronoi tasks\n"));
    CHECK(report.contains("Median length: "));
    double axisLength = 0.0;
    for (const DocElementExPtr& element : ui.doc().selectedElements())
        axisLength += vectors::length(element->geometry());
    // The axis of a 100 x 40 rectangle has a spine of 100 - 40 = 60 and four diagonals from the
    // corners to its ends, each hypot(20, 20) = 28.28 long: about 173.14 in all.
    CHECK(axisLength == doctest::Approx(60 + 4 * std::hypot(20, 20)));

    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements().size() == 1);
}

TEST_CASE("the Voronoi report counts an island as a region, and has no lengths for circles that cancel out")
{
    WindowDriver ui;
    const auto addCircle = [&](double radius) { return ui.add(CircleGeometry::create({0, 0}, radius)); };
    // Two equal circles cancel out and leave no area, so the report stops before the lengths and
    // nothing is added.
    ui.select({addCircle(10), addCircle(10)});
    ui.run("Voronoi");
    CHECK(ui.dismissMessage().trimmed().endsWith("Total runt segments: 0"));
    CHECK_FALSE(ui.doc().canUndo());

    // Nested circles alternate between area and hole: the ring from 30 to 20 and the disc of 10
    // make two tasks.
    ui.select({addCircle(30), addCircle(20), addCircle(10)});
    ui.run("Voronoi");
    CHECK(ui.dismissMessage().contains("Collected 2 Voronoi tasks\n"));
}
