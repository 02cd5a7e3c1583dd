/*
 * Checks the signals of an element, its nested groups and the box around several elements.
 * Geometry is compared by object and layers are not compared at all before a signal goes out. A
 * group list runs from the innermost to the outermost, and the last entry decides what belongs
 * together.
 */
#include "Samples.h"

#include "elements/DocElementEx.h"

namespace {

DocElementExPtr element(const QString& id, const QList<QString>& groups = {})
{
    const DocElementExPtr made = DocElementEx::create(id, CircleGeometry::create({}, 1));
    made->setGroups(groups);
    return made;
}

} // namespace

TEST_CASE("an element signals a new geometry object, and every layer it is given")
{
    const DocElementExPtr subject = element("a");
    int geometryChanges = 0;
    QList<QString> oldLayers;
    QObject::connect(subject.get(), &DocElementEx::geometryChanged, [&] { ++geometryChanges; });
    QObject::connect(subject.get(), &DocElementEx::layerChanged,
                     [&](DocElementEx*, const Layer&, const Layer& old) { oldLayers.append(old.uuid); });

    subject->setGeometry(subject->geometry());
    CHECK(geometryChanges == 0);
    // An equal circle is still a new object, so it signals.
    subject->setGeometry(CircleGeometry::create({}, 1));
    CHECK(geometryChanges == 1);

    const QString ownLayer = subject->layerId();
    CHECK_FALSE(ownLayer.isEmpty());
    subject->setLayer(Layer("top"));
    subject->setLayer(Layer("top"));
    CHECK(oldLayers == QList<QString>{ownLayer, "top"});
}

TEST_CASE("elements split into loose ones first, then outermost groups from the end")
{
    const ElementList e = {element("0"),        element("1", {"h", "g"}), element("2"),
                           element("3", {"g"}), element("4", {"g"}),      element("5", {"h"})};
    // The empty list put in beforehand must not show up in the result.
    std::vector<ElementList> units(1);
    splitByGroup(e, units);
    // "1" and "5" share "h", but the outermost group of "1" is "g", so they stay apart. Within "g"
    // the last member leads and the others follow in order.
    CHECK((units == std::vector<ElementList>{{e[0]}, {e[2]}, {e[5]}, {e[4], e[1], e[3]}}));
}

TEST_CASE("a new group takes two elements and becomes their outermost")
{
    const ElementList e = {element("a", {"g"}), element("b")};
    // One element makes no group, and an ungrouped element does not even share a group with
    // itself.
    assignNewGroup({e[1]});
    CHECK_FALSE(isGrouped(e[1]));
    CHECK_FALSE(sameTopGroup(e[1], e[1]));

    assignNewGroup(e);
    CHECK(sameTopGroup(e[0], e[1]));
    // Adding the group that is already outermost must not repeat it, or removing the last one
    // would leave it behind.
    addGroup(e[0], topGroupId(e[0]));
    CHECK(withoutLastGroup(e[0]->groups()) == QList<QString>{"g"});
}

TEST_CASE("the box around elements includes those without height")
{
    const auto line = DocElementEx::create("line", LineGeometry::create({5, 4}, {9, 4}));
    // Qt counts a rectangle of zero height as empty, yet the line has to widen the box to x = 9
    // and y = 4.
    CHECK(elementsBoundingRect({line, element("circle")}) == QRectF(-1, -1, 10, 5));
    CHECK(elementsBoundingRect({}) == QRectF());
}
