/*
 * Takes elements through the clipboard format and back: clipboardEntries pairs them with toolpath
 * names, encode writes the bytes, decode returns the entries, and pasteElements makes an action
 * that is pushed on the document's undo stack.
 */
#include "DocumentFixture.h"

#include "document/ClipboardDocument.h"

#include <QJsonDocument>
#include <QLineF>

using namespace ClipboardDocument;

TEST_CASE_FIXTURE(DocumentFixture, "the clipboard holds compact JSON with each element and its toolpaths")
{
    const ElementList elements{addCircle(), addCircle()};
    // The list of toolpaths is shorter than the list of elements; the second element gets an empty
    // array. A cut is written as "copy" false.
    const QByteArray bytes = encode(clipboardEntries(elements, {{"pocket"}}), Operation::Cut);
    CHECK_FALSE(bytes.contains('\n'));

    const QJsonArray entries{QJsonObject{{"data", elementToJson(elements[0])}, {"toolpaths", QJsonArray{"pocket"}}},
                             QJsonObject{{"data", elementToJson(elements[1])}, {"toolpaths", QJsonArray()}}};
    const QJsonObject expected{{"copy", false}, {"elements", entries}, {"processID", processId()}};
    CHECK(QJsonDocument::fromJson(bytes).object() == expected);
}

TEST_CASE_FIXTURE(DocumentFixture, "each paste is a new, selected set on the active layer")
{
    const ElementList sources{addCircle("", {"group"}), addCircle("", {"group"})};
    const QJsonArray entries = decode(encode(clipboardEntries(sources, {}), Operation::Copy));
    doc.setActiveLayer(addLayer());

    doc.pushUndo(pasteElements(&doc, entries, std::nullopt));
    const ElementList inPlace = doc.selectedElements();
    REQUIRE(inPlace.size() == 2);
    CHECK(elementsBoundingRect(inPlace) == elementsBoundingRect(sources));
    // Lookup by id finds the earliest match, so a pasted element that kept its source's id would
    // yield the source here.
    CHECK(doc.elementById(inPlace[0]->id()) == inPlace[0]);
    CHECK(sameTopGroup(inPlace[0], inPlace[1]));

    // The same entries are pasted again, now centred on a given point instead of in place.
    doc.pushUndo(pasteElements(&doc, entries, QPointF(40.0, 30.0)));
    CHECK(doc.selectedCount() == 2);
    CHECK(QLineF(doc.selectionCenter(), {40.0, 30.0}).length() < 1e-6);
    CHECK(doc.elementsOnLayer(doc.activeLayerId()) == inPlace + doc.selectedElements());
}

TEST_CASE_FIXTURE(DocumentFixture, "unreadable clipboard content is skipped")
{
    // Empty, cut short, not an object, and an object whose "elements" is not an array.
    for (const char* bytes : {"", "{\"elements\":", "[1]", "{\"elements\":3}"})
        CHECK(decode(bytes).isEmpty());

    const QJsonObject good = elementToJson(addCircle());
    QJsonObject unknownKind = good;
    unknownKind["geometryType"] = "spiral";
    QJsonObject nameless = good;
    nameless.remove("id");
    const auto entry = [](const QJsonObject& data) { return QJsonObject{{"data", data}}; };

    // Three of the five entries are unusable. The two good ones carry the same id, yet both must
    // arrive as elements.
    doc.pushUndo(pasteElements(&doc, {entry(good), 7, entry(unknownKind), entry(nameless), entry(good)}, std::nullopt));
    CHECK(doc.selectedCount() == 2);
}
