/*
 * Checks the value types and identifiers: a tree of scalars, the FNV-1a and SHA-256 hashes, unique
 * identifiers and a bounds-checked grid of cells. Hashes are compared with published results or
 * with the hash of the same bytes spelled out, the rest with literal values.
 */
#include "foundation/CZData.h"
#include "foundation/Sha256.h"
#include "foundation/UniqueId.h"
#include "foundation/fnv_hash.h"
#include "foundation/value_tree.h"

#include <doctest/doctest.h>

#include <cmath>

using namespace std::string_literals;

namespace {

// Feeds the values from left to right into one hash, so their order counts. For an empty text it
// returns the starting value, as neither a length nor a terminator is added.
template <class... Values>
std::uint64_t hashOf(const Values&... values)
{
    kr::fnv_hash hash;
    (hash.Add(values), ...);
    return hash.value;
}

} // namespace

TEST_CASE("a value tree converts between scalars only when asked to")
{
    kr::value_tree node;
    int whole = 7;
    unsigned natural = 0;
    double real = 0.0;
    bool flag = false;

    node.SetString(" 2.5");
    CHECK_FALSE((node.GetInt(whole, false) || node.GetDouble(real, false) || node.GetBool(flag, true)));
    CHECK((node.GetDouble(real, true) && real == 2.5));
    CHECK((node.GetInt(whole, true) && whole == 2));

    node.SetDouble(-2.5);
    CHECK((node.GetBool(flag, true) && flag));
    // A half goes to the lower number: -2.5 gives -3, as the text 2.5 gave 2 above.
    CHECK((node.GetInt(whole, true) && whole == -3));
    // Although 3e9 would fit an unsigned, a stored double that large is refused for both integer
    // types.
    for (const double unfit : {3e9, -3e9, std::nan("")}) {
        node.SetDouble(unfit);
        CHECK_FALSE((node.GetInt(whole, true) || node.GetUInt(natural, true)));
    }
    CHECK_FALSE(node.Get("missing").GetInt(whole, true));
    // A failed read leaves the caller's variable as it was.
    CHECK(whole == -3);

    node.SetUInt(4'000'000'000);
    CHECK((node.GetUInt(natural, false) && natural == 4'000'000'000));
}

TEST_CASE("copies of a value tree are deep, even from a node's own child")
{
    kr::value_tree tree;
    tree.SetDouble(1.0);
    tree["tool"]["name"].SetWString(L"fr\u00E4ser");
    kr::value_tree copy = tree;
    copy["tool"]["name"].SetString("other");

    // The source is part of the target, so its content must be secured before the old children go.
    tree = tree.Get("tool");
    std::string name;
    CHECK(tree.Get("name").GetString(name));
    CHECK(name == "fr\xC3\xA4ser");
}

TEST_CASE("fingerprints are FNV-1a over the values' bytes, least significant first")
{
    CHECK(hashOf("") == 0xcbf29ce484222325);
    CHECK(hashOf("foobar") == 0x85944171f73967e8);
    CHECK(hashOf(true, -2) == hashOf("\1\xFE\xFF\xFF\xFF"s));
    // The s suffix keeps the zero bytes, at which a plain literal would end: eight bytes for the
    // integer, then eight for the double.
    CHECK(hashOf(std::int64_t{1}, -2.0) == hashOf("\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xC0"s));
}

TEST_CASE("SHA-256 gives the published digest, and identifiers made with it differ")
{
    std::string hex;
    kr::Sha256Hex("abc", hex);
    CHECK(hex == "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string id = kr::MakeUniqueId("TOOL");
    CHECK(id != kr::MakeUniqueId("TOOL"));
    std::string layout = id;
    // Masks the random hex digits and leaves the capitals of the prefix alone.
    for (char& c : layout)
        c = "0123456789abcdef"s.find(c) != std::string::npos ? 'x' : c;
    CHECK(layout == "TOOL-xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
}

TEST_CASE("a cell store refuses cells outside it and says on which axis")
{
    CZData<int> cells;
    cells.Create(3, 2, 0);
    cells.SetData(2, 1, 5);
    CHECK(cells.Row(1)[2] == 5);

    // Returns an empty text when nothing is thrown, so a missing refusal fails the comparison.
    const auto refusal = [](auto access) -> std::string {
        try {
            access();
        } catch (const kr::Exception& error) {
            return error.message;
        }
        return {};
    };
    CHECK(refusal([&] { cells.GetData(3, 2); }) == "CZData::GetData- x > Width or < 0");
    CHECK(refusal([&] { cells.SetData(0, -1, 1); }) == "CZData::SetData- y > Height or < 0");
}
