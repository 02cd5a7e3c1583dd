/*
 * Cuts the same job twice, once whole and once as three tiles, and compares the two stocks by
 * height. cut() waits for the toolpaths, posts the document as G-code, interprets that and applies
 * the moves to a stock. A tile's moves are shifted back by its offset first, so both stocks share
 * the design's coordinates.
 */
#include "app/VelmoraApp.h"
#include "files/GcodeWriter.h"
#include "foundation/Dimension.h"
#include "foundation/progress.h"
#include "output/CPostBrantle.h"
#include "support/model/Rs274.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "toolpaths/kinds/ContourToolpath.h"
#include "toolpaths/kinds/PocketToolpath.h"

namespace {

constexpr double Depth = 4.0;

template <class Kind>
void addCut(CADDoc& doc, const ElementList& elements, bool ramps)
{
    doc.addElements(elements);
    const auto toolpath = addToolpath<Kind>(doc, elements);
    toolpath->setTool(VelmoraApp::defaultTool());
    toolpath->setEndDepth(Parameter(Depth));
    toolpath->setStepdown(Depth / 2);
    toolpath->setEnableRamping(ramps);
}

/// Runs the document's present program on stock that has been slid down by `shift`.
void cut(Stock& stock, CADDoc& doc, double shift)
{
    REQUIRE(waitForToolpaths(doc));
    QString error;
    const auto post = makeBuiltinPost(kr::Dimension::Millimetres);
    rs274::Run run = rs274::interpret(DocWriters::postProcessBuiltIn(&doc, post.get(), kr::progress::Create(), error));
    REQUIRE_MESSAGE(run.accepted, run.complaint);

    const TileSettings tiling = doc.tileSettings();
    double farthestFromMiddle = 0.0;
    for (rs274::Move& move : run.moves) {
        // Measured before the shift, in the tile's own coordinates, which run from 0 to its
        // height. For a height of 60 the middle is 30, and a move may stray from it by 30 plus the
        // overlap.
        farthestFromMiddle = std::max(farthestFromMiddle, std::abs(move.to.y - tiling.tile_height / 2));
        move.to.y += shift;
    }
    if (tiling.tiling_enabled)
        CHECK(farthestFromMiddle <= tiling.tile_height / 2 + tiling.tile_overlap_y + 0.001);
    run.cut(stock);
}

} // namespace

TEST_CASE("the tiles' programs, each moved back, together cut what the whole job cuts" * rs274::needed())
{
    for (const bool ramps : {false, true}) {
        CAPTURE(ramps);
        CADDoc doc;
        doc.setDocumentSize(100, 180, 0);
        addCut<PocketToolpath>(doc, {vectors::rectangle(10, 10, 40, 160), vectors::circle({30, 65}, 9)}, ramps);
        // This outline runs from y = 10 to y = 170, so it crosses the tile borders at 60 and 120.
        addCut<ContourToolpath>(doc, {vectors::polyline({{60, 10}, {95, 40}, {85, 170}, {65, 110}, {60, 10}})}, ramps);

        Stock whole({0, 0}, {100, 180}, Cutter::flat(VelmoraApp::defaultTool().diameter()), 0.25);
        // Copied while still uncut, so both stocks have the same size, cutter and resolution.
        Stock tiled = whole;
        cut(whole, doc, 0.0);

        constexpr double TileHeight = 60.0;
        // Three tiles of 60 cover the 180 of the document. The last one is shifted by 120.
        for (int tile = 0; tile < 3; ++tile) {
            doc.setTileSettings({.tile_height = TileHeight, .tile_current_index = tile, .tiling_enabled = true});
            cut(tiled, doc, tile * TileHeight);
        }

        // Two stocks that were hardly cut would also agree, so a large area must have reached full
        // depth.
        CHECK(whole.clearedArea(-Depth + 0.01) > 7000);
        CHECK(tiled.cutByRapids() == 0.0);
        const auto differs = [&](const Point2d& p, double z) { return std::abs(z - whole.heightAt(p.x, p.y)) > 0.01; };
        CHECK(tiled.areaWhere(differs) < 1.0);
    }
}
