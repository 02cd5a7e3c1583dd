/*
 * Writes elements to JSON, reads them back, and feeds the readers altered input. The helpers first
 * list the places in a JSON object where numbers are stored, then look up or replace the value at
 * one such place. holdsElementNumbers is the check on the kinds of stored values, whereas
 * geometryFromJson and elementFromJson build the objects and return null for what they cannot use.
 * The later cases fix the defaults and repairs that reading applies.
 */
#include "Samples.h"

#include "elements/DocElementEx.h"
#include "elements/JsonValues.h"

#include <span>
#include <variant>
#include <vector>

namespace {

/// The keys and indices that lead to a value inside a JSON object.
using Place = std::vector<std::variant<QString, qsizetype>>;

// Searches arrays and objects to any depth. An empty container holds no numbers and so makes no
// place of its own.
bool holdsNumbers(const QJsonValue& value)
{
    if (value.isArray())
        return std::ranges::any_of(value.toArray(), [](const QJsonValue& entry) { return holdsNumbers(entry); });
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::ranges::any_of(object, [](const QJsonValue& entry) { return holdsNumbers(entry); });
    }
    return value.isDouble();
}

/// Every place that holds a number, or a list or an object with numbers inside.
void findNumbers(const QJsonValue& value, Place& at, std::vector<Place>& places)
{
    if (!holdsNumbers(value))
        return;
    // A container is recorded before its contents, so a list of two numbers gives three places:
    // the list and each entry.
    places.push_back(at);
    const auto visit = [&](auto step, const QJsonValue& entry) {
        // The path is shared by the whole recursion, so each step added is taken off again before
        // the next sibling is visited.
        at.push_back(step);
        findNumbers(entry, at, places);
        at.pop_back();
    };
    if (value.isArray()) {
        const QJsonArray entries = value.toArray();
        for (qsizetype i = 0; i < entries.size(); ++i)
            visit(i, entries.at(i));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            visit(entry.key(), entry.value());
    }
}

// Follows the steps one level at a time, a key into an object and an index into an array. The
// place must come from the same JSON, since an index is not checked against the array's size.
QJsonValue valueAt(QJsonValue value, const Place& place)
{
    for (const auto& step : place) {
        if (const auto* key = std::get_if<QString>(&step))
            value = value.toObject().value(*key);
        else
            value = value.toArray().at(std::get<qsizetype>(step));
    }
    return value;
}

// Returns a changed copy and leaves the input as it is. Qt's toObject and toArray hand out values,
// so each level on the way has to be stored back into its parent; with no steps left, the new
// value itself is the result.
QJsonValue replaced(const QJsonValue& value, std::span<const Place::value_type> place, const QJsonValue& by)
{
    if (place.empty())
        return by;
    if (const auto* key = std::get_if<QString>(&place.front())) {
        QJsonObject object = value.toObject();
        object[*key] = replaced(object.value(*key), place.subspan(1), by);
        return object;
    }
    const qsizetype index = std::get<qsizetype>(place.front());
    QJsonArray entries = value.toArray();
    entries[index] = replaced(entries.at(index), place.subspan(1), by);
    return entries;
}

DocElementExPtr read(const QJsonObject& json)
{
    // The geometry is read first and handed on even if it is null, so a failure in either reader
    // shows up as a null element.
    return elementFromJson(json, geometryFromJson(json));
}

/// Runs what a loaded element goes through first: it is flattened, picked, moved and saved.
void exercise(const ElementGeometryPtr& geometry)
{
    // Results are dropped here: these calls only have to return.
    outlinesOf(geometry);
    geometry->distanceTo({1, 1});
    geometry->nearestSnapPoint({1, 1});
    geometry->toSvg({});
    CHECK(geometry->translated({1, 1})->toJson().contains("tabs"));
}

} // namespace

TEST_CASE("every kind survives JSON with its tabs, groups and layer")
{
    Layer layer;
    layer.name = "Inlay";
    layer.green = 128;
    layer.visible = false;
    layer.locked = true;

    for (const ElementGeometryPtr& sample : samplesWithTabs()) {
        CAPTURE(kindOf(sample));
        const DocElementExPtr element = DocElementEx::create("id", sample);
        element->setLayer(layer);
        element->setGroups({"inner", "outer"});

        // Going through text, not just through the object, also covers what printing and parsing
        // do to the numbers.
        const DocElementExPtr copy = read(parse(QJsonDocument(elementToJson(element)).toJson()));
        REQUIRE(copy);
        CHECK(copy->id() == "id");
        CHECK(copy->layer() == layer);
        CHECK(copy->groups() == element->groups());

        const ElementGeometryPtr geometry = copy->geometry();
        CHECK(kindOf(geometry) == kindOf(sample));
        CHECK(geometry->isOpen() == sample->isOpen());
        CHECK(shapeError(sample, {}, geometry) < 0.004);
        REQUIRE(geometry->tabs().size() == 1);
        CHECK(geometry->tabs()[0].u == 0.5);
        // The tab's position is compared with some slack, since it may shift slightly with the
        // outline, while u has to come back exactly.
        CHECK(geometry->tabs()[0].pos.Distance(sample->tabs()[0].pos) < 0.03);
    }
}

TEST_CASE("a value of another kind in any place where an element writes numbers fails its check, and nothing else")
{
    Layer layer;
    layer.blue = 200;
    std::vector<ElementGeometryPtr> samples = samplesWithTabs();
    // Adds a rectangle with another corner type, whose outline is written differently from a plain
    // one.
    samples.push_back(RectangleGeometry::create({}, 30, 20, 1, RectangleCornerType::Dogbone));
    for (const ElementGeometryPtr& sample : samples) {
        CAPTURE(kindOf(sample));
        const DocElementExPtr element = DocElementEx::create("id", sample);
        element->setLayer(layer);
        element->setGroups({"inner"});
        const QJsonObject written = elementToJson(element);
        // The untouched JSON has to pass, or the failures below would prove nothing.
        REQUIRE(holdsElementNumbers(sample->typeName(), written));

        std::vector<Place> places;
        for (auto entry = written.begin(); entry != written.end(); ++entry) {
            // Each path starts with its top-level key, so a place can be applied to the whole
            // written object.
            Place at{entry.key()};
            findNumbers(entry.value(), at, places);
        }
        // Keeps the loop below from passing with hardly anything to test.
        REQUIRE(places.size() > 10);
        for (const Place& place : places) {
            const QJsonValue stored = valueAt(written, place);
            // None of the five has the kind of the stored value: a number is swapped for a list
            // instead of for 1, and an object for an empty list instead of for another object.
            const QJsonValue otherKinds[] = {
                true, "1", QJsonValue::Null, stored.isDouble() ? QJsonValue(QJsonArray{1}) : QJsonValue(1),
                stored.isObject() ? QJsonValue(QJsonArray{}) : QJsonValue(QJsonObject{{"x", 1}})};
            for (const QJsonValue& other : otherKinds) {
                CAPTURE(QJsonDocument(replaced(written, place, other).toObject()).toJson(QJsonDocument::Compact));
                CHECK_FALSE(holdsElementNumbers(sample->typeName(), replaced(written, place, other).toObject()));
            }
        }
        // Texts, flags and what is left out are no numbers.
        QJsonObject trimmed = written;
        // The name and the flag have the wrong kinds, the group is a text instead of a list, and
        // the tabs are gone, yet the check on numbers still passes.
        trimmed["layer"] = QJsonObject{{"name", true}, {"visible", "no"}};
        trimmed["group_id"] = "outer";
        trimmed.remove("tabs");
        CHECK(holdsElementNumbers(sample->typeName(), trimmed));
    }
}

TEST_CASE("the node arrays that a shape writes describe its outline")
{
    const ElementGeometryPtr shapes[] = {
        CircleGeometry::create({20, 30}, 8),
        RectangleGeometry::create({40, 10}, 30, 12, 2, RectangleCornerType::Dogbone),
        RegularPolygonGeometry::create({-7, 9}, 11, 5, 20),
    };
    // The path reader is given the JSON of other kinds on purpose: their node arrays alone must
    // rebuild the same outline.
    for (const ElementGeometryPtr& shape : shapes)
        CHECK(shapeError(shape, {}, PathGeometry::fromJson(shape->toJson())) < 0.004);
}

TEST_CASE("a rectangle's rotation is written only when it shows")
{
    const auto rectangle = RectangleGeometry::create({}, 4, 2);
    CHECK_FALSE(rectangle->mirrored(true)->toJson().contains("rotation"));
    // A rotation that was read is written again, even for a rectangle that has no other keys.
    CHECK(RectangleGeometry::fromJson({{"rotation", 90}})->toJson()["rotation"].toDouble() == 90);
}

TEST_CASE("a stored polyline is read as cubics and closed where its ends nearly meet")
{
    // The type 7 and the empty control points still give cubics. The last point is 0.0005 from the
    // first and is moved onto it, and the position adds 100 to each x.
    const auto geometry = PathGeometry::fromJson(parse(R"({"position": [100, 0], "smooth": [0, 0, 0, 0],
        "points": [[0, 0], [10, 0], [10, 10], [0.0005, 0]], "point_type": [0, 1, 7, 1],
        "cp1": [[], [], [], []], "cp2": [[], [], [], []],
        "tabs": [{"u": 1, "index": 0}, 5, {"u": 2, "index": 2.7, "pos": [5, 0]}]})"));
    const path& nodes = geometry->nodePath();
    // Four points and the closing node.
    REQUIRE(nodes.size() == 5);
    CHECK(nodes.isClosed());
    CHECK(nodes[2].type == path::NodeType::CubicTo);
    CHECK(nodes[3].end.IsExactlyEqual({100, 0}));
    CHECK(geometry->boundingRect() == QRectF(100, 0, 10, 10));
    // The first tab has no position and the second is no object, so only the third is kept. Its
    // index 2.7 is cut to 2, and its x becomes 5 + 100.
    REQUIRE(geometry->tabs().size() == 1);
    CHECK(geometry->tabs()[0].index == 2);
    CHECK(geometry->tabs()[0].pos == Point2d(105, 0));
}

TEST_CASE("missing keys take their defaults")
{
    const auto rectangle = RectangleGeometry::fromJson({});
    CHECK(rectangle->boundingRect() == QRectF(-0.5, -0.5, 1, 1));
    CHECK(rectangle->cornerRadius() == 1);
    CHECK(RegularPolygonGeometry::fromJson({})->numSides() == 6);
    CHECK(RegularPolygonGeometry::fromJson({})->radius() == 1);
    // A coordinate that is missing from the pair reads as 0.
    CHECK(CircleGeometry::fromJson(parse(R"({"center": [3]})"))->center() == Point2d(3, 0));
    CHECK(PathGeometry::fromJson({})->nodePath().isEmpty());

    const auto element = read(parse(R"({"geometryType": "line", "id": "x", "group_id": ["a", "", 4, "b"]})"));
    // The empty text and the number are skipped, and the order of the rest is kept.
    CHECK(element->groups() == QList<QString>{"a", "b"});
    CHECK(element->layer() == Layer(QString()));

    QTransform t;
    // The nine numbers are the matrix row by row, with the translation in the seventh and eighth;
    // eight numbers are refused.
    CHECK(transformFromJson({1, 0, 0, 0, 1, 0, 5, 7, 1}, t));
    CHECK(t == QTransform::fromTranslate(5, 7));
    CHECK_FALSE(transformFromJson({1, 0, 0, 0, 1, 0, 5, 7}, t));
}

TEST_CASE("an object that names no element is skipped")
{
    // Each text has one thing wrong: no kind, a kind in the wrong case, no id, an id that is a
    // number, and a path with a single point.
    for (const std::string text :
         {R"({"id": "x"})", R"({"id": "x", "geometryType": "Circle"})", R"({"geometryType": "circle"})",
          R"({"id": 7, "geometryType": "circle"})", R"({"id": "x", "geometryType": "path", "points": [[1, 2]]})"}) {
        CAPTURE(text);
        CHECK_FALSE(read(parse(text.c_str())));
    }
}

TEST_CASE("no value under any key crashes or hangs a reader")
{
    const QJsonArray far{1e300, -1e300};
    // Numbers such as 1e300 are finite but overflow to infinity once squared. Taken as a count,
    // 2e9 fits a 32-bit int and would keep a loop busy for very long. Nine zeros form a matrix
    // without an inverse.
    const QJsonValue hostile[] = {
        {},
        "text",
        0,
        -1,
        2e9,
        1.7e308,
        far,
        QJsonArray{far, far, far},
        QJsonArray{4, 4, 0},
        QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0},
        QJsonArray{QJsonObject{{"u", 0}, {"index", 1e300}, {"pos", far}}},
    };
    std::vector<ElementGeometryPtr> samples = samplesWithTabs();
    samples.push_back(RectangleGeometry::create({}, 30, 20, 1, RectangleCornerType::Dogbone));
    for (const ElementGeometryPtr& sample : samples) {
        const QJsonObject sound = sample->toJson();
        for (const QString& key : sound.keys()) {
            for (const QJsonValue& value : hostile) {
                QJsonObject json = sound;
                json.remove("rendered");
                // Set after "rendered" is removed, so that key also gets its turn when a sample
                // writes it.
                json[key] = value;
                // Null is a fine answer here; whatever is built must survive ordinary use.
                if (const ElementGeometryPtr geometry = geometryFromJson(sample->typeName(), json))
                    exercise(geometry);
            }
        }
    }
}
