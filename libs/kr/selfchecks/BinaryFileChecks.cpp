/*
 * Writes data through the compressed and the plain binary writers and reads it back with the
 * matching readers. Values carry no names, so reads must follow the order of the writes. The
 * compressed cases take their input from seeded generators, which makes a failure repeatable.
 * Lengths above QuickLength run only while runLargeCases is set.
 */
#include "foundation/BinaryFileCompressed.h"
#include "foundation/DataStream.h"
#include "selfchecks/LargeCases.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

namespace {

constexpr int QuickLength = 100'000;

/// Ints made of runs of equal bytes, so that there is something to compress.
std::vector<int> makeRuns(int length, unsigned seed)
{
    std::minstd_rand random(seed);
    // The length must be a multiple of 4: with 1001, the last byte would go to index 250 of a
    // vector of 250.
    std::vector<int> values(length / 4);
    unsigned byte = 0;
    unsigned runLeft = 0;
    for (int i = 0; i < length; ++i, --runLeft) {
        // A drawn run length can be 0, so drawing goes on until it is not; otherwise the unsigned
        // decrement would wrap round.
        while (runLeft == 0) {
            byte = random() & 0xFF;
            runLeft = random() % 16;
        }
        // The first of each four bytes lands in the highest byte of the int, so a run can carry on
        // from one int into the next.
        values[i / 4] |= static_cast<int>(byte << (24 - 8 * (i % 4)));
    }
    return values;
}

// Succeeds only if each write is accepted and each int comes back in order; all_of stops at the
// first failure.
bool test_round_trip(int length, unsigned seed)
{
    const std::vector<int> values = makeRuns(length, seed);
    kr::binary_file_writer_compressed writer;
    if (!std::ranges::all_of(values, [&](int value) { return writer.WriteInt(value); }))
        return false;
    kr::binary_file_reader_compressed reader(writer.Data());
    return std::ranges::all_of(values, [&](int value) { return reader.ExpectInt(value); });
}

} // namespace

TEST_CASE("Binary file compressed round trip test")
{
    const struct {
        unsigned seed;
        int length;
    } cases[] = {{12345, 1'000},     {67890, 5'000},     {24680, 10'000},    {13579, 50'000},
                 {98765, 100'000},   {11111, 250'000},   {22222, 500'000},   {33333, 750'000},
                 {44444, 1'000'000}, {55555, 2'000'000}, {55555, 20'000'000}};
    for (const auto& run : cases) {
        CAPTURE(run.length);
        if (run.length <= QuickLength || kr::selfchecks::runLargeCases)
            CHECK(test_round_trip(run.length, run.seed));
    }

    const std::string written(kr::selfchecks::runLargeCases ? 10'000'000 : QuickLength, 'A');
    kr::binary_file_writer_compressed writer;
    CHECK(writer.WriteString(written));
    std::string read;
    CHECK(kr::binary_file_reader_compressed(writer.Data()).ReadString(read));
    CHECK(read.size() == written.size());
    // The inner parentheses hand doctest a plain bool, so a failure does not print both huge
    // strings.
    CHECK((read == written));
}

TEST_CASE("DataStream")
{
    kr::binary_writer<std::stringstream> writer;
    writer.write(1);
    writer.write(2.345);
    writer.write("hjasdfl");
    writer.checksum();
    writer.write(12345, false);
    CHECK(writer.stream.str().size() == 35);
    CHECK(writer.crc.value == 0x0A512BE7);

    kr::binary_reader<std::stringstream> reader;
    reader.stream.str(writer.stream.str());
    int whole = 0;
    double real = 0.0;
    std::string text;
    reader.read(whole);
    reader.read(real);
    reader.read(text);
    CHECK(whole == 1);
    CHECK(real == 2.345);
    CHECK(text == "hjasdfl");
    CHECK(reader.checksum());
    CHECK(reader.ok());
    CHECK(reader.verify(12345));
    // By now everything written has been read, so a second checksum must fail, and that failure
    // also turns ok() false.
    CHECK_FALSE(reader.checksum());
    CHECK_FALSE(reader.ok());
}
