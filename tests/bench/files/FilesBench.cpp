/*
 * Times reading and writing designs: DXF import, SVG import, and saving and opening the native
 * format with many elements or many relief components. Inputs are generated, and built or saved
 * before the timed loops, so that only the reading or writing is measured. The rounds check their
 * outcome and mark the benchmark as failed if it is wrong, since giving up early would look fast.
 */
#include "document/CADDoc.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"
#include "files/DocLoaders.h"
#include "files/DxfImport.h"
#include "files/DxfReader.h"
#include "files/NativeSave.h"
#include "files/SvgImport.h"
#include "relief/mat3.h"
#include "relief/vlArtDoc.h"
#include "support/Shapes.h"
#include "support/model/Reliefs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

// Shared by fill, which adds exactly this many elements, and native_open, which expects them back.
constexpr int DesignSize = 20'000;

Point2d gridPlace(int index)
{
    constexpr int perRow = 300;
    // The division drops the remainder, so index 301 is column 1 of row 1 and lies at (3.17,
    // 3.17).
    return Point2d(index % perRow, index / perRow) * 3.17;
}

/// Lines, arcs, circles and bulged polylines in turn, on ten layers.
std::string dxfText(int count)
{
    // Each template is a run of DXF pairs, a group code on one line and its value on the next. The
    // places stand for the layer {0}, one corner {1}, {2} and the opposite corner {3}, {4};
    // templates that need only one point leave the last two unused.
    constexpr const char* entities[] = {
        "0\nLINE\n8\nL{0}\n10\n{1}\n20\n{2}\n11\n{3}\n21\n{4}\n",
        "0\nARC\n8\nL{0}\n10\n{1}\n20\n{2}\n40\n1.2\n50\n15\n51\n200\n",
        "0\nCIRCLE\n8\nL{0}\n10\n{1}\n20\n{2}\n40\n1.2\n",
        "0\nLWPOLYLINE\n8\nL{0}\n70\n1\n10\n{1}\n20\n{2}\n42\n0.4\n10\n{3}\n20\n{2}\n10\n{3}\n20\n{4}\n42\n-0.2\n"
        "10\n{1}\n20\n{4}\n",
    };
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i) {
        const Point2d at = gridPlace(i);
        // The template is picked at run time, so fmt cannot check it while compiling and needs
        // runtime. Entity 5, for instance, is an arc on layer L5.
        text += fmt::format(fmt::runtime(entities[i % 4]), i % 10, at.x, at.y, at.x + 2.0, at.y + 2.0);
    }
    return text + "0\nENDSEC\n0\nEOF\n";
}

/// Circles, rectangles and five-pointed stars in turn.
void fill(CADDoc& doc)
{
    std::vector<ElementGeometryPtr> geometries;
    for (int i = 0; i < DesignSize; ++i) {
        // 20,000 elements make 6667 circles, 6667 rectangles and 6666 stars.
        if (i % 3 == 0)
            geometries.push_back(CircleGeometry::create(gridPlace(i), 1.2));
        else if (i % 3 == 1)
            geometries.push_back(RectangleGeometry::create(gridPlace(i), 2.0, 1.0));
        else
            geometries.push_back(PathGeometry::fromPolyline(shapes::star(gridPlace(i), 1.4, 0.6)));
    }
    doc.addElements(makeElements(geometries));
}

void dxf_import(benchmark::State& state)
{
    const std::string text = dxfText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const DxfImport import = convertDxf(readDxfText(text));
        if (!import.error.isEmpty())
            state.SkipWithError("The drawing was not read");
    }
}

void native_save(benchmark::State& state)
{
    const QTemporaryDir folder;
    CADDoc doc;
    fill(doc);
    for (auto _ : state) {
        // Each round writes over the file of the round before.
        if (!DocWriters::saveAsV2({}, &doc, folder.filePath("design.vld")).saved())
            state.SkipWithError("The design was not saved");
    }
}

void native_open(benchmark::State& state)
{
    const QTemporaryDir folder;
    CADDoc doc;
    fill(doc);
    DocWriters::saveAsV2({}, &doc, folder.filePath("design.vld"));
    for (auto _ : state) {
        // The same document is opened into again and again. The exact count also catches an open
        // that adds to the old elements, which would give 40,000.
        if (!DocLoaders::openFile(&doc, folder.filePath("design.vld")) || doc.elements().size() != DesignSize)
            state.SkipWithError("The design was not opened");
    }
}

/// A drawing of one line, whose path data follows `count` attributes that nothing reads.
QString crowdedPath(int count)
{
    QString path = "<svg width='100mm' height='100mm' viewBox='0 0 100 100'><path";
    for (int i = 0; i < count; ++i)
        path += QString(" data-a%1='1'").arg(i);
    return path + " d='M0 0 L10 10'/></svg>";
}

void svg_import_attributes(benchmark::State& state)
{
    const QString svg = crowdedPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new document for each round, so that the lines of earlier rounds do not pile up.
        CADDoc doc;
        if (loadSVGFromString(svg, &doc, LoadMode::Open).pathCount != 1)
            state.SkipWithError("The line was not read");
    }
}

/// Small raised squares in rows over the stock (203.2 mm square by default), each a component of its own. They are
/// copies of one, which merge as quickly as their few cells allow.
art::ComponentList squares(const vlArtDoc& relief, int count)
{
    constexpr int perRow = 100;
    const art::ComponentPtr square = reliefs::slab(relief, shapes::square({1.0, 1.0}, 1.0), 2.0);
    art::ComponentList components;
    for (int i = 0; i < count; ++i) {
        // The transform must act on a copy, or it would shift the original and with it the squares
        // still to come.
        const art::ComponentPtr copy = square->clone();
        // Square 250 moves by (100, 4). The second remainder starts again at row 0 from square
        // 10,000 on, so no square moves further than 198 and the rows stay on the stock.
        copy->applyTransform(mat3::translate(2.0 * (i % perRow), 2.0 * (i / perRow % perRow)));
        components.push_back(copy);
    }
    return components;
}

/// A design whose relief has many small components. The rebuild that follows is waited for apart.
void native_open_components(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QTemporaryDir folder;
    CADDoc doc;
    doc.artDoc()->setComponents(squares(*doc.artDoc(), count), vlArtDoc::Rebuild::Later);
    DocWriters::saveAsV2({}, &doc, folder.filePath("relief.vld"));
    for (auto _ : state) {
        if (!DocLoaders::openFile(&doc, folder.filePath("relief.vld")) || doc.artDoc()->componentCount() != count)
            state.SkipWithError("The design was not opened");
        // The rebuild is kept out of the time but still waited for, or it would run on into the
        // next open.
        state.PauseTiming();
        if (!reliefs::waitForComposite(*doc.artDoc()))
            state.SkipWithError("The relief was not rebuilt");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(dxf_import)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(native_save)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(native_open)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(native_open_components)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(svg_import_attributes)->Arg(40'000)->Arg(200'000)->UseRealTime()->Unit(benchmark::kMillisecond);
