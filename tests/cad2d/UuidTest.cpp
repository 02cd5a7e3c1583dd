/*
 * Draws 20,000 ids, checks the form of each, and collects them in a set, which ends up smaller
 * than the count if an id repeats.
 */
#include "cad2d/Uuid.h"

#include <doctest/doctest.h>

#include <QSet>

TEST_CASE("new ids are random version-4 UUIDs in braces, and do not repeat")
{
    constexpr int Count = 20'000;
    QSet<QString> ids;
    for (int i = 0; i < Count; ++i) {
        const QString id = newUuidString();
        const QUuid uuid(id);
        REQUIRE(id.startsWith('{'));
        REQUIRE(uuid.version() == QUuid::Random);
        REQUIRE(uuid.variant() == QUuid::DCE);
        ids.insert(id);
    }
    CHECK(ids.size() == Count);
}
