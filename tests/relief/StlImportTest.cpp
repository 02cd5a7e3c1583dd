/*
 * Takes binary STL data from bytes on disk to a height map and checks what is kept, refused or
 * rendered at each stage. Meshes are written to a temporary folder and read back, either by the
 * plain reader or by the import that adds messages for the user. Rendering tests skip the file and
 * build the map straight from a mesh, then convert map positions back to millimetres through the
 * sample size.
 */
#include "relief/StlImport.h"
#include "foundation/progress.h"
#include "relief/StlGenerator.h"
#include "support/model/Meshes.h"

#include <doctest/doctest.h>

#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <functional>

using namespace meshes;
using doctest::Approx;

namespace {

StlReadResult readBytes(const QByteArray& bytes, Mesh& faces, std::uint32_t limit = 1000)
{
    const QTemporaryDir folder;
    // The name has a letter outside ASCII, so the path must survive the change to wide characters.
    // The folder is removed on return, after the reader has finished.
    return readBinaryStl(saved(folder.filePath("maß.stl"), bytes).toStdWString(), faces, limit);
}

StlGenerator render(const Mesh& mesh, MeshOrientation orientation = MeshOrientation::Top)
{
    kr::progress progress;
    return buildStlRelief(mesh, orientation, progress);
}

// Rounds to the nearest sample, so the position must stay a little inside the far edge: with 4096
// samples over 300 mm, 299.9 gives column 4095, the last, while 300 would give 4096.
double heightAt(const StlGenerator& image, double x, double y)
{
    return image.relief->get(int(std::lround(x / image.sampleSize)), int(std::lround(y / image.sampleSize)));
}

} // namespace

TEST_CASE("the STL reader keeps sound facets with unit normals, and ignores what follows the last")
{
    const Pointf o, x(2, 0, 0), y(0, 2, 0);
    // The second facet repeats a corner and the third has its corners in a line, so both go. The
    // first keeps its own normal, shortened to unit length, although it opposes the winding. The
    // zero and NaN normals are worked out from the corners instead.
    const Mesh stored{
        {o, x, y, {0, 0, -7}}, {o, x, x, {}}, {o, x, {5, 0, 0}, {}}, {o, x, y, {}}, {o, x, y, {NAN, 0, 0}}};
    // Starts with one face in the list to show that the reader replaces old contents.
    Mesh faces(1);
    const StlReadResult result = readBytes(stlBytes(stored) + "padding", faces);

    CHECK(result.ok);
    CHECK(result.message.empty());
    REQUIRE(faces.size() == 3);
    CHECK(faces[0].vertex2 == x);
    CHECK(faces[0].normal == Pointf(0, 0, -1));
    CHECK(faces[1].normal == Pointf(0, 0, 1));
    CHECK(faces[2].normal == Pointf(0, 0, 1));
}

TEST_CASE("the STL reader says why it refuses a file")
{
    const QByteArray whole = stlBytes(wedge(3, 2, 1));
    Mesh faces;
    CHECK(readBinaryStl(L"/no/such.stl", faces, 10).message == "Cannot open file for read.");
    // The header takes 80 bytes and the count 4, so 83 bytes cut the count short.
    CHECK(readBytes(whole.left(83), faces).message == "Error in STL header.");
    CHECK(readBytes(textStl(), faces).notBinary);
    CHECK(readBytes(whole, faces, 5).ok);

    // The wedge has four facets: a limit of 5 lets it through and a limit of 4 does not, so the
    // count must stay below the limit.
    const StlReadResult tooMany = readBytes(whole, faces, 4);
    CHECK(tooMany.message == "Too many faces in file.");
    CHECK_FALSE(tooMany.notBinary);

    const auto counting = [&](std::uint32_t count) {
        QByteArray bytes = whole;
        // Overwrites the count that follows the 80-byte header. Calling data() detaches the copy,
        // so the original bytes stay as they were.
        qToLittleEndian(count, bytes.data() + 80);
        return bytes;
    };
    // A lost byte and a count of 5 both make the data run out early. A count of 3 leaves a whole
    // facet over, which is refused although a few bytes of padding are not. The value 1e30 is
    // finite, so it needs a range check of its own.
    const std::pair<QByteArray, std::string> damaged[] = {
        {whole.chopped(1), "Error reading face data."},
        {counting(5), "Error reading face data."},
        {counting(3), "The facet count does not match the length of the file."},
        {stlBytes(wedge(3, NAN, 1)), "Error in face data: a coordinate is not a number."},
        {stlBytes(wedge(3, 2, -INFINITY)), "Error in face data: a coordinate is not a number."},
        {stlBytes(wedge(3, 2, 1e30f)), "Error in face data: a coordinate is out of range."},
    };
    for (const auto& [bytes, message] : damaged) {
        CAPTURE(message);
        const StlReadResult result = readBytes(bytes, faces);
        CHECK(result.message == message);
        CHECK_FALSE(result.ok);
    }
}

TEST_CASE("a mesh whose facets are all too small to keep is refused as too small to fit, not as no mesh")
{
    const QTemporaryDir folder;
    const auto import = [&](const Mesh& mesh) {
        return readStlForImport(saved(folder.filePath("mesh.stl"), stlBytes(mesh)), "no mesh");
    };
    const Pointf o, x(5, 0, 0);
    // These facets have no area at any scale, so calling them too small would mislead the user.
    const Mesh flat{{o, x, {10, 0, 0}, {}}, {o, o, x, {}}};
    const std::pair<Mesh, QString> refusals[] = {
        {wedge(5e-8f, 3e-8f, 1e-8f), "The mesh is too small to fit: it is 5e-08 mm across, and no edge of a facet may "
                                     "be shorter than 1e-05 mm."},
        {wedge(1e-6f, 1e-6f, 1e-6f), "The mesh is too small to fit: it is 1e-06 mm across"},
        {{}, "no mesh"},
        {flat, "no mesh"},
    };
    for (const auto& [mesh, message] : refusals) {
        const StlFile file = import(mesh);
        INFO(file.error.toStdString());
        CHECK(file.error.startsWith(message));
        CHECK(file.wasRead);
        CHECK(file.faces.empty());
    }
    // The shortest edge here is 2e-05 mm, above the limit, so all four facets stay.
    CHECK(import(wedge(3e-5f, 2e-5f, 2e-5f)).faces.size() == 4);
}

TEST_CASE("a wedge matches its planes from all six sides")
{
    constexpr double A = 80, B = 20, C = 6;
    struct Side {
        MeshOrientation orientation;
        Point size;
        /// From a position in the map and a height to the wedge's own coordinates.
        std::function<Point(double, double, double)> toWedge;
    };
    const Side sides[] = {
        {MeshOrientation::Top, {A, B, C}, [&](double u, double v, double h) { return Point(u, v, h); }},
        {MeshOrientation::Bottom, {A, B, C}, [&](double u, double v, double h) { return Point(u, B - v, C - h); }},
        {MeshOrientation::Left, {C, B, A}, [&](double u, double v, double h) { return Point(A - h, v, u); }},
        {MeshOrientation::Right, {C, B, A}, [&](double u, double v, double h) { return Point(h, v, C - u); }},
        {MeshOrientation::Front, {A, C, B}, [&](double u, double v, double h) { return Point(u, B - h, v); }},
        {MeshOrientation::Back, {A, C, B}, [&](double u, double v, double h) { return Point(u, h, C - v); }},
    };
    // Positive inside the wedge, and 0 on its faces.
    const auto depth = [&](const Point& p) {
        // The smallest of four fractions, not a distance in millimetres. The last one belongs to
        // the sloping face through the three far corners.
        return std::min({p.x / A, p.y / B, p.z / C, 1 - p.x / A - p.y / B - p.z / C});
    };

    for (const auto& [orientation, size, toWedge] : sides) {
        const int side = int(orientation);
        CAPTURE(side);
        const StlGenerator image = render(wedge(A, B, C), orientation);
        REQUIRE(image.relief);
        const art::relief& map = *image.relief;
        CHECK(std::max(map.width(), map.height()) == 4096);
        CHECK(map.width() * image.sampleSize == Approx(size.x));

        int covered = 0;
        int offSurface = 0;
        // Looks at one cell in 49 to keep the test quick; the spacing of 7 comes back in the area
        // check.
        for (int row = 3; row < map.height(); row += 7) {
            for (int column = 3; column < map.width(); column += 7) {
                const double h = map.get(column, row);
                if (art::relief::isEmpty(h))
                    continue;
                ++covered;
                const double u = column * image.sampleSize, v = row * image.sampleSize;
                // A height must lie on a face, and 0.01 mm higher must be outside. The second part
                // catches a hidden face: seen from the top, z = 0 is on the wedge, but z = 0.01 is
                // inside it.
                offSurface += std::abs(depth(toWedge(u, v, h))) > 1e-5 || depth(toWedge(u, v, h + 0.01)) > -1e-5;
            }
        }
        CHECK(offSurface == 0);
        // Seen from any of the six sides the wedge is a right triangle, half its rectangle: 80 *
        // 20 / 2 = 800 from the top. A hit stands for a square of 7 by 7 cells.
        CHECK(covered * std::pow(7 * image.sampleSize, 2) == Approx(size.x * size.y / 2).epsilon(0.01));
    }
}

TEST_CASE("a long, narrow mesh keeps its size although its rows are rounded down")
{
    const StlGenerator image = render(sheet(300, 3));
    CHECK(image.relief->width() == 4096);
    // 3 mm at 300 / 4096 mm per sample is 40.96 rows, of which 40 are kept.
    CHECK(image.relief->height() == 40);
    CHECK(heightAt(image, 299.9, 1.5) == 0.0);
}

TEST_CASE("a mesh that covers no area, or whose rendering is cancelled, gives no map")
{
    // From above this wall is only a line, yet its bounding box measures 9 by 1, so the box alone
    // can't reveal that nothing is covered.
    const Mesh diagonalWall{{{0, 0, 0}, {9, 1, 0}, {9, 1, 5}, {}}};
    CHECK_FALSE(render({}).relief);
    CHECK_FALSE(render(diagonalWall).relief);
    CHECK_FALSE(render(sheet(10, 10), MeshOrientation::Left).relief);

    kr::progress cancelled;
    cancelled.Kill();
    CHECK_FALSE(buildStlRelief(sheet(10, 1), MeshOrientation::Top, cancelled).relief);
}
