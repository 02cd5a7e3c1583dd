/*
 * Writes documents and relief blocks to memory, reads them back and checks that good data survives
 * and bad data is refused. Sink collects the bytes and can be given a capacity so that writing
 * fails; Source hands bytes out and runs dry at their end. Input that the writer would refuse is
 * put together by hand, number by number. Composites are waited for before their heights are
 * compared.
 */
#include "relief/ReliefPayload.h"
#include "support/CapturedLog.h"
#include "support/model/ModelBytes.h"
#include "support/model/Reliefs.h"

#include <QStandardItemModel>

#include <doctest/doctest.h>
#include <fmt/format.h>

using namespace art;
using namespace reliefs;

namespace {

// Reads from a view and does not own the bytes, so the string behind it has to outlive the reader.
struct Source : kr::binary_file_reader {
    explicit Source(std::string_view bytes) : rest(bytes) {}
    bool is_open() const override { return true; }
    std::size_t read(std::size_t size, void* to) override
    {
        // Near the end fewer bytes are copied than were asked for, and the returned count is what
        // tells the caller that the data was cut short.
        size = rest.copy(static_cast<char*>(to), size);
        rest.remove_prefix(size);
        return size;
    }

    std::string_view rest;
};

bool read(vlArtDoc& doc, std::string_view bytes)
{
    Source source(bytes);
    return doc.readModel(source);
}

// Builds a model's header by hand: two integers, four doubles and three integers, 8 + 32 + 12 = 52
// bytes. The component count is written as given, with no components following it.
std::string emptyModel(double sampleSize, int countX, int countY, int components = 0, int version = 2,
                       double originX = 0.0)
{
    Sink sink;
    sink.WriteInt(version);
    sink.WriteInt(1);
    // Unchecked, so that the reader meets what the writer would refuse.
    for (const double value : {sampleSize, 1.0, originX, 0.0})
        sink.WriteDouble(value);
    for (const int value : {countX, countY, components})
        sink.WriteInt(value);
    return sink.bytes;
}

/// All six kinds, each moved, on a grid so coarse that the stream is short.
std::shared_ptr<vlArtDoc> sixKinds()
{
    auto doc = vlArtDoc::create();
    // Reading an empty model is what gives the document its coarse grid of 8 by 8 cells.
    REQUIRE(read(*doc, emptyModel(4.0, 8, 8)));
    const CPolyline2d square = shapes::square({12, 12}, 12);
    doc->setComponents({waves(*doc, square, 4), slab(*doc, square, 3),
                        wedge(*doc, 4, 3, 4, {.offsetX = 12, .offsetY = 12}), ramp(square, 0.5),
                        pill({4, 4, 0}, {20, 8, 1}, 5, 3), funnel({12, 12}, 9, 4)},
                       vlArtDoc::Rebuild::Later);
    // The changed merge type, base height and placement make the composite differ if the stream
    // loses one of them. The rebuild comes last so that it covers them all.
    doc->component(1)->setMergeType(MergeType::Max);
    doc->component(3)->setBaseHeight(2);
    doc->transformComponents(mat3::translate(4, 8));
    doc->rebuildCompositeModel();
    REQUIRE(waitForComposite(*doc));
    return doc;
}

} // namespace

TEST_CASE("all six kinds survive the stream with their placement")
{
    const auto original = sixKinds();
    const auto copy = vlArtDoc::create();
    REQUIRE(read(*copy, written(*original)));
    REQUIRE(waitForComposite(*copy));

    CHECK(copy->resolution() == DocResolution::TwoMillion);
    // Shows that the shapes really reached the composite; two empty ones would compare equal as
    // well.
    CHECK(original->heightAt(16, 20) > 8);
    CHECK(*copy->composite().compositeRelief() == *original->composite().compositeRelief());
    REQUIRE(copy->componentCount() == 6);
    for (int i = 0; i < 6; ++i) {
        const auto a = std::dynamic_pointer_cast<ModelShape>(original->component(i));
        const auto b = std::dynamic_pointer_cast<ModelShape>(copy->component(i));
        CHECK(b->name() == a->name());
        // Components that are read get ids of their own, while name, kind, placement and
        // parameters must match.
        CHECK(b->id() != a->id());
        CHECK(b->typeCode() == a->typeCode());
        CHECK(b->transform() == a->transform());
        CHECK(b->parameterHash() == a->parameterHash());
    }
}

TEST_CASE("the stream has its stored layout")
{
    const auto doc = vlArtDoc::create();
    REQUIRE(read(*doc, emptyModel(0.5, 3, 2)));
    CHECK(written(*doc) == emptyModel(0.5, 3, 2));
    CHECK(written(*doc).size() == 52);
    // The first component follows directly on the 52 bytes of the header. The length of 8 is
    // passed because the literal contains zero bytes, which would otherwise end it early.
    CHECK(written(*sixKinds()).substr(52, 8) == std::string("\x9C\x73\x61\xAE\1\0\0\0", 8));
}

TEST_CASE("every truncation fails, on reading and on writing")
{
    const auto original = sixKinds();
    const std::string bytes = written(*original);
    const auto doc = vlArtDoc::create();
    int succeeded = 0;
    capturedLog([&] {
        // Each length short of the whole is tried in both directions: the writer runs out of room
        // and the reader out of data at the same byte.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            Sink full;
            full.capacity = size;
            succeeded += original->writeModel(full) + read(*doc, std::string_view(bytes).substr(0, size));
        }
        waitForComposite(*doc);
    });
    CHECK(succeeded == 0);
    // The last attempt lacked a single byte, which cuts only the sixth component; the five
    // complete ones before it are kept.
    CHECK(doc->componentCount() == 5);
}

TEST_CASE("impossible sizes and values are refused")
{
    const auto doc = vlArtDoc::create();
    // In turn: another version, a cell size of zero or NaN, a negative side, a side over 20000,
    // too many cells in all, a negative component count, and a huge count with no data behind it.
    for (const std::string& bytes : {emptyModel(1, 5, 5, 0, 1), emptyModel(0, 5, 5), emptyModel(NAN, 5, 5),
                                     emptyModel(1, -5, 5), emptyModel(1, 20001, 5), emptyModel(1, 20000, 20000),
                                     emptyModel(1, 5, 5, -1), emptyModel(1, 5, 5, 2'000'000'000)})
        CHECK_FALSE(read(*doc, bytes));
    // Even where the grid itself was valid and only the component count was bad, nothing of it was
    // taken over.
    CHECK(doc->composite().grid() == ReliefGrid());

    // Two negative sides have a positive product, so the sides need checking one by one. The last
    // pair makes exactly 64,000,000 cells; it is not too large and fails only because a single
    // sample follows.
    for (const auto& [width, height] : {std::pair(-1, -1), std::pair(20001, 0), std::pair(20000, 3200)}) {
        Sink sink;
        for (const int value : {9029, width, height, 0})
            sink.WriteInt(value);
        Source source(sink.bytes);
        CHECK_FALSE(ReadRelief(source));
    }
}

TEST_CASE("a number beyond the coordinate range is neither read nor written")
{
    // An origin of 1e8 is still in range, which shows that the refusals below are due to the
    // values and not to the origin being set.
    CHECK(read(*vlArtDoc::create(), emptyModel(1, 5, 5, 0, 2, 1e8)));
    for (const double far : {9.2e18, -1.1e9, double(INFINITY), double(NAN)}) {
        CAPTURE(far);
        CHECK_FALSE(read(*vlArtDoc::create(), emptyModel(1, 5, 5, 0, 2, far)));

        Sink sink;
        CHECK_FALSE(WritePolyline(sink, CPolyline2d({{0, 0}, {far, 1}})));
        // The bytes are made afresh by hand, as the refused write may have left some behind and
        // would not supply the bad number.
        sink.bytes.clear();
        sink.WriteInt(2);
        for (const double value : {0.0, 0.0, far, 1.0})
            sink.WriteDouble(value);
        Source polyline(sink.bytes);
        CPolyline2d outline;
        CHECK_FALSE(ReadPolyline(polyline, outline));

        const auto height = static_cast<float>(far);
        CHECK_FALSE(WriteRelief(sink, relief(1, 1, height)));
        sink.bytes.clear();
        for (const int value : {9029, 1, 1})
            sink.WriteInt(value);
        sink.WriteFloat(height);
        Source samples(sink.bytes);
        CHECK_FALSE(ReadRelief(samples));
    }
}

TEST_CASE("a height map larger than any resolution makes is refused before it is read, and says why")
{
    // The first pair has 64,008,000 cells, just over the 64,000,000 that pass this check. One
    // sample is all that follows, so the exception has to come from the size and not from the
    // missing data.
    for (const auto& [width, height] : {std::pair(8001, 8000), std::pair(20000, 20000)}) {
        Sink sink;
        for (const int value : {9029, width, height, 0})
            sink.WriteInt(value);
        Source source(sink.bytes);
        CHECK_THROWS_WITH_AS(ReadRelief(source),
                             doctest::Contains(fmt::format("{} by {} cells", width, height).c_str()), ReliefTooLarge);
    }

    const auto doc = sixKinds();
    const ComponentList before = doc->components();
    // Only the size stored for the first map is altered. The string is named because the reader
    // merely views it.
    const std::string bomb = withFirstMapSized(written(*doc), 20000, 20000);
    Source source(bomb);
    QString refusal;
    CHECK_FALSE(doc->readModel(source, &refusal));
    CHECK(
        refusal.toStdString() ==
        "The 3-D model holds a height map of 20000 by 20000 cells, more than any resolution makes, and was not read.");
    // The refusal leaves the document with the very components it had before.
    CHECK(doc->components() == before);

    QString none;
    // A side of 20001 counts as damage rather than as a map that is too large, so the read fails
    // without an explanation.
    const std::string tooWide = withFirstMapSized(written(*doc), 20001, 1);
    Source damaged(tooWide);
    CHECK_FALSE(doc->readModel(damaged, &none));
    CHECK(none.isEmpty());
}

TEST_CASE("reading a model shows each component's row once and reports none as changed")
{
    constexpr int Count = 200;
    const auto original = vlArtDoc::create();
    ComponentList pills;
    for (int i = 0; i < Count; ++i)
        pills.push_back(pill({4.0 * (i % 20), 4.0 * (i / 20), 0}, {4.0 * (i % 20) + 2, 4.0 * (i / 20), 0}, 1, 1));
    // One pill differs in its merge type, so that its icon can be told from the others.
    pills[1]->setMergeType(MergeType::Max);
    original->setComponents(pills, vlArtDoc::Rebuild::Later);

    const auto copy = vlArtDoc::create();
    int inserted = 0;
    int changed = 0;
    QStandardItemModel* rows = copy->componentModel();
    // Both signals may cover a range of rows, so rows are counted and not signals. The listeners
    // are in place before the read and see every row arrive.
    QObject::connect(rows, &QStandardItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(rows, &QStandardItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) { changed += to.row() - from.row() + 1; });
    REQUIRE(read(*copy, written(*original)));

    CHECK(inserted == Count);
    CHECK(changed == 0);
    REQUIRE(rows->rowCount() == Count);
    // Equal cache keys mean that rows of the same kind share one icon instead of each having its
    // own drawn.
    CHECK(rows->item(0)->icon().cacheKey() == rows->item(Count - 1)->icon().cacheKey());
    CHECK(rows->item(0)->icon().cacheKey() != rows->item(1)->icon().cacheKey());
    waitForComposite(*copy);
}

TEST_CASE("a relief block keeps its stored bytes, however many samples it holds")
{
    for (const auto& [width, height] : {std::pair(3, 2), std::pair(300, 300), std::pair(257, 1021)}) {
        CAPTURE(width);
        relief map(width, height, relief::Empty);
        for (int y = 0; y < height; ++y) {
            // Every second cell is set, starting at a column that shifts from row to row (0, 2, 4,
            // 1, 3), so that heights and Empty cells alternate in the block.
            for (int x = (y * 7) % 5; x < width; x += 2)
                map.set(x, y, 0.25f * float(x) - 0.5f * float(y));
        }
        // The stored layout, built one little-endian float at a time, row by row.
        Sink expected;
        for (const int value : {9029, width, height})
            expected.WriteInt(value);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                expected.WriteFloat(map.get(x, y));
        }

        Sink sink;
        REQUIRE(WriteRelief(sink, map));
        CHECK(sink.bytes == expected.bytes);

        Source source(expected.bytes);
        const ReliefPtr read = ReadRelief(source);
        REQUIRE(read);
        CHECK(*read == map);
        // Reading has to stop exactly at the end of the block, or whatever follows in a stream
        // would be read from the wrong place.
        CHECK(source.rest.empty());

        // The three integers of the header take 12 bytes, so a cut at 13 falls inside the first
        // sample; the others fall halfway and one byte before the end.
        for (const std::size_t cut : {std::size_t(13), expected.bytes.size() / 2, expected.bytes.size() - 1}) {
            Source shorter(std::string_view(expected.bytes).substr(0, cut));
            CHECK_FALSE(ReadRelief(shorter));
            Sink full;
            full.capacity = cut;
            CHECK_FALSE(WriteRelief(full, map));
        }
    }
}
