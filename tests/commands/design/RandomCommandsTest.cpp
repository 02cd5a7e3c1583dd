// A seeded user who runs every design command with no plan at all. Whatever comes of it, the history must hold.

#include "commands/design/DesignWindow.h"
#include "elements/RegularPolygonGeometry.h"
#include "elements/TextGeometry.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "toolpaths/kinds/ContourToolpath.h"
#include "view/TempMarkerItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>

#include <random>

namespace {

using namespace vectors;

constexpr int MostGesturesInACommand = 7;
// Limits the loops that close dialogs and commands, so one that cannot be left fails the test
// instead of hanging it.
constexpr int MostTriesToGetOut = 300;

const QStringList designCommands =
    QString("CreateRectangle CreateCircle CreatePolygon CreateCurve CreatePolyline CreateText TextArc EditNode Move "
            "Rotate Scale "
            "MirrorHorizontal MirrorVertical Measure CircularArray LinearArray Duplicate Align BooleanUnion "
            "BooleanIntersection "
            "BooleanSubtraction BooleanWeld Group Ungroup Join Offset Fillet Smooth RebuildCurve RegionBuilder Trim "
            "SelectCircles SelectOpenVectors SelectOpenVectorsFromCurrent SelectSmallRegions EditText")
        .split(' ');

// The order matters: the text must stay at index 3, where m_text picks it up, and the toolpaths
// take the first three and the last four. With seven vectors that puts each of them in exactly one
// toolpath.
ElementList startingVectors()
{
    return {rectangle(20, 20, 70, 50),
            rectangle(60, 45, 60, 60),
            circle({110, 100}, 30),
            element(TextGeometry::fromText(QTransform::fromTranslate(70, 85), 30, 1, "Ab", QFont("Roboto"))),
            element(RegularPolygonGeometry::create({60, 130}, 35, 5)),
            polyline({{10, 90}, {100, 60}, {170, 150}}),
            polyline({{170, 150}, {180, 40}, {80, 30}})};
}

/// Elements by id, with the toolpaths that cut them: undo does not restore their order.
QJsonObject snapshot(const CADDoc& doc)
{
    QJsonObject design;
    for (const DocElementExPtr& element : doc.elements())
        design[element->id()] = elementToJson(element);
    for (const ToolpathPtr& toolpath : doc.toolpathManager()->allToolpaths()) {
        // The links are sorted so that a different order alone does not count as a change.
        QStringList links = toolpath->elementIds();
        links.sort();
        design["toolpath " + toolpath->uuid()] = QJsonArray::fromStringList(links);
    }
    return design;
}

/// What differs, for a failure to show; empty when nothing does.
QString difference(const QJsonObject& expected, const QJsonObject& found)
{
    // Keys from both sides are visited, so an element that exists on one side only is found too:
    // the absent value is undefined and differs from any object. A key present on both sides is
    // merely compared twice. The text is cut at 600 characters to keep a failure readable.
    for (const QString& key : expected.keys() + found.keys()) {
        if (expected[key] != found[key])
            return QJsonDocument(QJsonArray{key, expected[key], found[key]}).toJson(QJsonDocument::Compact).left(600);
    }
    return {};
}

// Acts on the design at random but repeatably, as the choices are all drawn from one generator
// started with the seed. A command is run on a random selection, given some gestures, and then
// closed by force. Adding, removing or reordering a draw changes everything that follows for a
// given seed.
class RandomUser : public DesignWindow {
public:
    explicit RandomUser(unsigned seed) : DesignWindow(startingVectors()), m_random(seed)
    {
        addToolpath<ContourToolpath>(doc(), inputs.first(3));
        addToolpath<ContourToolpath>(doc(), inputs.last(4));
    }

    // Each command appears once in a run, in an order that depends on the seed.
    QStringList shuffledCommands()
    {
        QStringList names = designCommands;
        std::shuffle(names.begin(), names.end(), m_random);
        return names;
    }

    // Runs one command from start to finish and returns with the window idle, so the caller can
    // compare states. Some commands end at once and get no gestures; the others get between 0 and
    // 7, fewer if a gesture ends them.
    void tryCommand(const QString& name)
    {
        REQUIRE(window().commandManager().find(name));
        selectSome();
        // EditText needs the id of a text. If an earlier command has removed that text, the
        // resulting message is one more dialog to answer.
        run(name.toStdString(), name == "EditText" ? QStringList{m_text->id()} : QStringList());
        for (int gesture = below(MostGesturesInACommand + 1); gesture > 0 && !window().isIdle(); --gesture) {
            answerQuestions();
            makeGesture();
        }
        leaveCommand();
    }

private:
    // Gives 0 up to limit - 1. The limit must be positive, as the remainder by zero is undefined,
    // so callers check that a list has entries before they choose from it.
    int below(qsizetype limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }

    template <class Item>
    Item oneOf(const QList<Item>& items)
    {
        return items[below(items.size())];
    }

    template <class Widget>
    QList<Widget*> usableIn(const QWidget* parent) const
    {
        // A null parent gives an empty list, because a command may have no form.
        QList<Widget*> widgets = parent ? parent->findChildren<Widget*>() : QList<Widget*>();
        widgets.removeIf([](const Widget* widget) { return !widget->isVisible() || !widget->isEnabled(); });
        return widgets;
    }

    void selectSome()
    {
        ElementList some = doc().elements();
        std::shuffle(some.begin(), some.end(), m_random);
        // Selects one to four vectors, or fewer when the design holds fewer.
        select(some.mid(0, 1 + below(4)));
    }

    /// Mostly on a node or the outline of a selected vector, where commands have something to do.
    QPointF somePoint()
    {
        // Two times in three the point comes from a selected vector, half of those from a node and
        // half from along the outline. An empty outline has nothing to choose from and falls
        // through to a point anywhere from 0 to 199.
        if (doc().selectedCount() > 0 && below(3) > 0) {
            const QPainterPath outline = oneOf(doc().selectedElements())->geometry()->painterPath();
            if (!outline.isEmpty())
                return below(2) ? outline.elementAt(below(outline.elementCount()))
                                : outline.pointAtPercent(below(100) / 100.0);
        }
        const double x = below(200);
        return {x, static_cast<double>(below(200))};
    }

    void makeGesture()
    {
        // Of ten draws, three click, two drag, two press a key, and the right click, field and
        // button get one each.
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
            return click(somePoint());
        case 3:
        case 4:
            return dragAndPerhapsInterrupt();
        case 5:
            return rightClick(somePoint());
        case 6:
            return fillSomeField();
        case 7:
            return clickSomeButton(form());
        default:
            // The focus may be in a field after an earlier gesture, and the keys are meant for the
            // view.
            view().setFocus();
            return pressSomeKey();
        }
    }

    void pressSomeKey()
    {
        press(
            oneOf<QString>({"Esc", "Return", "Right", "Up", "Ctrl+Z", "Ctrl+Shift+Z", "H", "Del", "D", "I", "C", "S"}));
    }

    void dragAndPerhapsInterrupt()
    {
        const QPointF to = somePoint();
        mouseDown(somePoint());
        // The press itself may have opened a dialog. In that case the move and the key are left
        // out, but the release is still sent so that the button does not stay down.
        if (!dialog())
            moveTo(to);
        // Half of the drags are interrupted by a key, and at least half of those by Escape.
        if (!dialog() && below(2))
            below(2) ? press("Esc") : pressSomeKey();
        mouseUp(to);
    }

    void fillSomeField()
    {
        QList<QLineEdit*> fields = usableIn<QLineEdit>(form());
        // A field is filled by its object name, so one without a name cannot be addressed.
        fields.removeIf([](const QLineEdit* field) { return field->objectName().isEmpty(); });
        if (!fields.isEmpty())
            fill(oneOf(fields)->objectName(), QString::number(below(4)));
    }

    void clickSomeButton(const QWidget* parent)
    {
        if (const auto buttons = usableIn<QAbstractButton>(parent); !buttons.isEmpty()) {
            QAbstractButton* button = oneOf(buttons);
            // Clicks near the left edge, where a check box has its indicator; the middle of a wide
            // one may lie outside the part that reacts.
            clickOn(button, {8, button->height() / 2});
        }
    }

    void answerQuestions()
    {
        // Menus are handled before dialogs, since a chosen entry may open one. An entry that does
        // nothing can leave the menu open, and Escape then closes it.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            clickOn(menu, menu->actionGeometry(oneOf(menu->actions())).center());
        if (QApplication::activePopupWidget())
            press("Esc");
        // Answering one dialog can bring up the next, so buttons are clicked until none is left.
        for (int tries = 0; dialog(); ++tries) {
            REQUIRE(tries < MostTriesToGetOut);
            // Any message may appear except one that reports a failure.
            CHECK_MESSAGE(!message().contains(" failed: "), message());
            clickSomeButton(dialog());
        }
    }

    void leaveCommand()
    {
        answerQuestions();
        // Alternates between a key and a button of the form, as some states of a command yield to
        // one and not the other. Return is pressed twice as often as Escape, so that many commands
        // complete and leave something to undo. Questions raised on the way are answered before
        // the next try.
        for (int tries = 0; !window().isIdle(); ++tries) {
            REQUIRE(tries < MostTriesToGetOut);
            view().setFocus();
            if (tries % 2 == 0)
                press(below(3) ? "Return" : "Esc");
            else
                clickSomeButton(form());
            answerQuestions();
        }
    }

    std::mt19937 m_random;
    const DocElementExPtr m_text = inputs[3];
};

/// Undoes everything and redoes as many steps.
void checkHistory(CADDoc& doc, const QJsonObject& start)
{
    // The end state is recorded first, as undoing destroys it. The steps are counted on the way
    // back and the same number is redone, so the document is left as it was found and the next
    // command can build on it.
    const QJsonObject end = snapshot(doc);
    int steps = 0;
    for (; doc.canUndo(); ++steps)
        doc.undo();
    REQUIRE(difference(start, snapshot(doc)) == "");
    for (; steps > 0; --steps)
        doc.redo();
    REQUIRE(difference(end, snapshot(doc)) == "");
}

} // namespace

TEST_CASE("any run of design commands undoes to where it began and redoes to where it ended")
{
    // For a longer hunt, set VELMORA_SEEDS to a count and VELMORA_FIRST_SEED to where it is to begin.
    const unsigned first = qEnvironmentVariableIntValue("VELMORA_FIRST_SEED");
    // Unset variables read as 0, so at least two seeds run: one even and one odd, which covers
    // both ways of judging below.
    const unsigned count = std::max(2, qEnvironmentVariableIntValue("VELMORA_SEEDS"));
    for (unsigned seed = first; seed < first + count; ++seed) {
        CAPTURE(seed);
        RandomUser user(seed);
        // Kept apart from start, which odd seeds move forward before each command. This one still
        // shows at the end whether the run did anything.
        const QJsonObject untouched = snapshot(user.doc());
        QJsonObject start = untouched;
        for (const QString& name : user.shuffledCommands()) {
            CAPTURE(name);
            // Undoing an earlier edit can hide a fault in a later one, so odd seeds judge each command on its own.
            if (seed % 2 == 1) {
                // Once the history is cleared, undoing everything leads back to this moment only,
                // so the state to compare with must be taken right here. Even seeds keep the
                // history, and each check unwinds all commands so far.
                user.doc().clearUndo();
                start = snapshot(user.doc());
            }
            user.tryCommand(name);
            REQUIRE(!user.doc().hasCheckpoint());
            // Previews and markers belong to a running command, and none may remain in the scene
            // after it ends.
            CHECK(user.shown<TempItem>().size() + user.shown<TempMarkerItem>().size() == 0);
            checkHistory(user.doc(), start);
        }
        // A run that changed nothing would pass all checks above without testing them.
        CHECK(difference(untouched, snapshot(user.doc())) != "");
    }
}
