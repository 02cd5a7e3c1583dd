/*
 * Fills a list model with a thousand values while a listener refreshes it on every insertion, and
 * counts how often a value is looked at. The rows must still come out with the right text, id and
 * strike-out.
 */
#include "relief/SyncedModelVector.h"

#include <doctest/doctest.h>

#include <numeric>

TEST_CASE("a whole list is shown with a bounded look at each value, even when every insertion refreshes")
{
    constexpr int Count = 1000;
    int looks = 0;
    SyncedModelVector<int> model(
        [&](const int& value, bool& strikeOut) {
            ++looks;
            strikeOut = value % 2 != 0;
            return QString::number(value);
        },
        [](const int&) { return QIcon(); }, [](const int& value) { return QString("id %1").arg(value); });
    // As the relief document listens.
    QObject::connect(&model, &QStandardItemModel::rowsInserted, [&] { model.refresh(); });

    std::vector<int> values(Count);
    std::iota(values.begin(), values.end(), 0);
    model.setItems(values);

    REQUIRE(model.rowCount() == Count);
    CHECK(model.values() == values);
    for (const int row : {0, 1, Count - 1}) {
        CHECK(model.item(row)->text() == QString::number(row));
        CHECK(model.item(row)->data(Qt::UserRole + 1).toString() == QString("id %1").arg(row));
        CHECK(model.item(row)->font().strikeOut() == (row % 2 != 0));
    }
    // Refreshing all rows present after each single insertion would take 1 + 2 + ... + 1000, about
    // 500,000 looks; the bound allows 2000.
    CHECK(looks <= 2 * Count);

    model.setItems({});
    CHECK(model.rowCount() == 0);
    CHECK(model.values().empty());
}
