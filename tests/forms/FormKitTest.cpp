/*
 * Drives the form fields, their checks and the progress wait through real Qt widgets, setting text
 * and pressing keys as a user would. A refused value brings up a modal box that holds up the
 * caller, so a Dismisser has to be alive before any check that may refuse. It closes the box from
 * a timer and keeps the text, which the tests then compare with the expected reason. An empty text
 * means that no message box was seen.
 */
#include "cad2d/Parameter.h"
#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/QuiBox.h"
#include "forms/ValueField.h"
#include "forms/Waits.h"
#include "foundation/progress.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QThread>

#include <doctest/doctest.h>

namespace {

/// Rejects each modal dialog that comes up, and keeps the text of the last message box.
struct Dismisser {
    Dismisser()
    {
        // A modal dialog runs its own event loop, in which this timer still fires, so the dialog
        // is closed while the code that opened it is waiting. The lambda holds this, so a
        // Dismisser must stay where it was built.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (const auto* box = qobject_cast<QMessageBox*>(dialog))
                message = box->informativeText().toStdString();
            if (dialog)
                dialog->reject();
        });
        timer.start(5);
    }

    QTimer timer;
    std::string message;
};

} // namespace

TEST_CASE("a length field takes numbers and expressions, and refuses all else with a reason")
{
    // Results are in millimetres whichever unit the field shows: 1in + 2 in a metric field is 25.4
    // + 2 = 27.4, and 1/8 in an inch field is 3.175. A value of -1 marks a refusal, as it is what
    // the variable holds beforehand.
    const struct {
        bool metric;
        const char* text;
        double millimetres;
        const char* message;
    } cases[] = {
        {true, "12,5", 12.5, ""},
        {true, "1in + 2", 27.4, ""},
        {false, "1/8", 3.175, ""},
        {false, "0.03125", 0.79375, ""},
        {false, "0.01", 0.254, ""},
        {true, "101", -1, "'Width' must be between 0.500 and 100.000 mm"},
        {false, "5", -1, "'Width' must be between 0.010 and 4.000 in"},
        {true, "5x", -1, "'Width' is not a number"},
        {true, "1/0", -1, "'Width' is not a number"},
    };
    for (const auto& [metric, text, millimetres, message] : cases) {
        const std::string typed = text;
        CAPTURE(typed);
        CADDoc doc;
        doc.setDisplayMM(metric);
        QWidget form;
        QLineEdit* edit = (new FieldGrid(&form))->addLength("Width", "width", &doc);
        edit->setText(text);

        const Dismisser user;
        double value = -1;
        // The range holds the limits in millimetres and then those in inches, and the field's unit
        // picks the pair. That is why 0.01 in passes although its 0.254 mm is below the metric
        // minimum of 0.5.
        CHECK(checkDimensionRange(&form, edit, &value, metric, {0.5, 100, 0.01, 4}, "Width") == (millimetres > 0));
        CHECK(value == doctest::Approx(millimetres));
        CHECK(user.message == message);
    }
}

TEST_CASE("a depth keeps its expression, and a refused one leaves the parameter alone")
{
    CADDoc doc;
    doc.setDisplayMM(true);
    doc.setThickness(12);
    QLineEdit edit("t+1");
    Parameter depth;
    CHECK(checkDepthRange(&edit, &edit, doc.expressionContext(), &depth, 0, 100, "Depth"));
    CHECK(depth.value == doctest::Approx(13));

    const Dismisser user;
    // With a thickness of 12 this gives 120, above the limit of 100, whereas t+1 gave 13.
    edit.setText("t*10");
    CHECK_FALSE(checkDepthRange(&edit, &edit, doc.expressionContext(), &depth, 0, 100, "Depth"));
    CHECK(depth.getString() == "t+1");
}

TEST_CASE("a field left alone keeps its value, and the limits judge that value rather than its rounded text")
{
    const DimensionRange range{0.5, 100, 0.0001, 4};
    // Stored values are in millimetres. 0.4996 is shown as 0.500, which would pass if the text
    // were read back, but the stored value is below the minimum and must be refused.
    const struct {
        bool metric;
        double stored;
        const char* shown;
        const char* message;
    } cases[] = {
        {true, 12.34567, "12.346", ""},
        {false, 0.00094 * 25.4, "0.0009", ""},
        {true, 0.4996, "0.500", "'Width' must be between 0.500 and 100.000 mm"},
        {false, 0.00004 * 25.4, "0.0000", "'Width' must be between 0.0001 and 4.000 in"},
    };
    for (const auto& [metric, stored, shown, message] : cases) {
        CAPTURE(stored);
        QWidget form;
        auto* edit = new QLineEdit(&form);
        ValueField field = ValueField::length(edit, "Width", range, metric);
        field.setValue(stored);
        CHECK(edit->text() == shown);

        const Dismisser user;
        CHECK(field.read() == (*message == 0));
        // Compared exactly, since even a round trip through the shown text would change the value.
        CHECK(field.value() == stored);
        CHECK(user.message == message);
    }
}

TEST_CASE("a number handle reports real changes only, and outlives its widget")
{
    auto panel = std::make_unique<QWidget>();
    QuiGrid grid = QuiBox(panel.get()).grid(3);
    QuiDoubleEdit field = grid.doubleEdit();
    int calls = 0;
    // The handler gets the value by reference, and what it leaves there goes back into the field:
    // 25 is cut to 10 and shown as 10.00. The text 2.0 equals the current 2, so it causes no call.
    field.setValue(2).onEditingFinished([&](double& value) {
        ++calls;
        value = std::min(value, 10.0);
    });

    auto* edit = static_cast<QLineEdit*>(field.widget());
    for (const char* text : {"2.0", "25"}) {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    CHECK(calls == 1);
    CHECK(edit->text() == "10.00");

    // Destroys the line edit too, so edit must not be used from here on. The handles stay usable
    // and report a null widget.
    panel.reset();
    CHECK(field.setValue(3).widget() == nullptr);
    CHECK(grid.button("Late").widget() == nullptr);
}

TEST_CASE("a wait returns only after its task has ended, and passes on what the task throws")
{
    const Dismisser user;
    bool ended = false;
    CHECK_FALSE(qtutils::ExecWithProgress(nullptr, "Working", [&](const std::shared_ptr<kr::progress>& progress) {
        // Runs until the Dismisser, acting as the user, cancels the wait. The task writes to a
        // local of this test, so the wait must not return while the task is still running.
        while (!progress->Killed())
            QThread::yieldCurrentThread();
        ended = true;
    }));
    CHECK(ended);
    CHECK_THROWS_AS(qtutils::ExecWithProgress(nullptr, "Failing", [](auto) { throw std::bad_alloc(); }),
                    std::bad_alloc);
}
