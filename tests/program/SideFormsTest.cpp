/*
 * Works the side forms of commands through keys, clicks and wheel events sent to a whole window.
 * Each case selects a rectangle and runs a command before it sends the input under test.
 */
#include "elements/RectangleGeometry.h"
#include "program/ProgramParts.h"
#include "support/ui/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

TEST_CASE("Escape closes an open drop-down list first, and only then the form around it")
{
    WindowDriver ui(programParts());
    ui.select({ui.add(RectangleGeometry::create({50, 50}, 40, 30))});
    ui.run("Nest");
    ui.clickOn(ui.find("rotation"), {10, 10});
    REQUIRE(QApplication::activePopupWidget());

    // The command survives the first Esc because the open list takes the key; the second Esc finds
    // no list and ends the command.
    ui.press("Esc");
    CHECK_FALSE(QApplication::activePopupWidget());
    CHECK(ui.activeCommand() == "Nest");
    ui.press("Esc");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("the wheel scrolls a long form and leaves the choice under the pointer alone")
{
    WindowDriver ui(programParts());
    ui.window().resize(900, 500);
    ui.select({ui.add(RectangleGeometry::create({50, 50}, 40, 30))});
    ui.run("PocketToolpath");
    ui.answer("Use Current Selection");

    auto* area = ui.form()->findChild<QScrollArea*>();
    auto* combo = area->findChild<QComboBox*>();
    // Showing the list may itself scroll the area, so the starting position is read only
    // afterwards.
    area->ensureWidgetVisible(combo);
    const int scrolled = area->verticalScrollBar()->value();
    const int choice = combo->currentIndex();

    const QPointF point = combo->mapTo(&ui.window(), combo->rect().center());
    QWheelEvent wheel(point, ui.window().mapToGlobal(point), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    // Marked as spontaneous and handed to the native window, the event takes the route of a real
    // wheel turn to the widget under the pointer.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(ui.window().windowHandle(), &wheel);
    CHECK(combo->currentIndex() == choice);
    CHECK(area->verticalScrollBar()->value() > scrolled);
}
