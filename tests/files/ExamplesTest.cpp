// The designs in examples/ are what a new user cuts first. Each is opened, posted and run by a real interpreter.

#include "files/DocLoaders.h"
#include "files/GcodeWriter.h"
#include "foundation/Dimension.h"
#include "output/PostProcessorList.h"
#include "support/model/QtPrinting.h"
#include "support/model/Rs274.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/kinds/CutoutToolpath.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Side of a square cell, shared by the simulated stock and the grid in looseArea, so that both
// look at the material equally finely.
constexpr double CellSize = 0.5;
/// Thinner material holds no part.
constexpr double ThinnestBridge = 1.0;
/// The last digit of a program in inches, and a little more.
constexpr double RoundingSlack = 0.005;

// The vee test comes first because only that shape needs an angle. A tool that is neither vee nor
// flat is simulated as a ball.
Cutter cutterOf(const vlTool& tool)
{
    if (tool.isVee())
        return Cutter::vee(tool.diameter(), tool.angle());
    return tool.isFlat() ? Cutter::flat(tool.diameter()) : Cutter::ball(tool.diameter());
}

/// An example, opened and calculated.
struct Example {
    explicit Example(const QString& path)
    {
        // A failed load ends the test here, while mere warnings are reported and the example is
        // still run. Joining them puts their text into the failure message.
        const DocLoaders::LoadResult loaded = DocLoaders::openFile(&doc, path);
        REQUIRE(loaded);
        CHECK(loaded.warnings.join('\n') == QString());
        // Posting needs finished results: a save while a toolpath is still being calculated is
        // turned down.
        REQUIRE(waitForToolpaths(doc));
    }

    ToolpathList toolpaths() { return doc.toolpathManager()->allToolpaths(); }

    /// The moves of its program, measured from the top of the stock at its lower left corner.
    rs274::Run posted(const QString& definition)
    {
        // The folder and the program in it vanish on return, so the program has to be interpreted
        // before that.
        const QTemporaryDir folder;
        const QString path = folder.filePath("job.nc");
        const auto post =
            loadPostProcessor(definition, doc.displayMM() ? kr::Dimension::Millimetres : kr::Dimension::Inches);
        REQUIRE(post);
        // Blocks until the writing task is done and ignores its progress, so the file is complete
        // when the save returns.
        const auto wait = [](const auto&, QFuture<void> task) { task.waitForFinished(); };
        const auto saved = DocWriters::saveGcodeToFile([&] { return post; }, wait, &doc, path);
        REQUIRE_MESSAGE(saved.written(), saved.message);
        CHECK(saved.warnings.join('\n') == QString());

        rs274::Run run = rs274::interpretFile(path);
        REQUIRE_MESSAGE(run.accepted, run.complaint);
        // The program counts from the document's zero, so adding that zero brings each move back
        // to stock coordinates. With a zero 12 below the top, a programmed Z of 10 becomes -2.
        for (rs274::Move& move : run.moves)
            move.to = move.to + Point(doc.programZero().x(), doc.programZero().y(), doc.zeroZ());
        return run;
    }

    // Keyed by the tool number that the program calls for. When toolpaths share a number, insert
    // keeps the first cutter and ignores later ones.
    std::map<int, Cutter> cutters()
    {
        std::map<int, Cutter> byNumber;
        for (const ToolpathPtr& toolpath : toolpaths()) {
            for (const vlTool& tool : toolpath->tools())
                byNumber.insert({tool.number(), cutterOf(tool)});
        }
        return byNumber;
    }

    /// How far its cutouts are meant to go below the stock; nothing when it has none.
    std::optional<double> breakThrough()
    {
        // Stays empty until a cutout is found, so a cutout with no break-through gives 0 and not
        // nothing. The caller relies on this to tell the two apart.
        std::optional<double> deepest;
        for (const ToolpathPtr& toolpath : toolpaths()) {
            if (const auto cutout = std::dynamic_pointer_cast<const CutoutToolpath>(toolpath)) {
                // A copy, because evaluating stores the result in the parameter's value and the
                // cutout is const.
                Parameter depth = cutout->parameters().breakThrough;
                REQUIRE(depth.evaluate(doc.expressionContext()));
                deepest = std::max(deepest.value_or(0.0), depth.value);
            }
        }
        return deepest;
    }

    CADDoc doc;
};

/// The area of the material above height `z` that no bridge joins to the stock's lower left corner.
double looseArea(const Stock& stock, const QSizeF& size, double z)
{
    // Rounds down, so a strip narrower than one cell at the right or upper edge is not looked at:
    // a width of 100.3 gives 200 cells, which reach 100.0.
    const QRect cells(0, 0, int(size.width() / CellSize), int(size.height() / CellSize));
    // Row by row, the same order in which the loops below fill the vector.
    const auto indexOf = [&](QPoint cell) { return std::size_t(cell.y()) * cells.width() + cell.x(); };

    // True for a cell with material above `z` that the fill has not reached. What is still true at
    // the end is loose.
    std::vector<bool> loose;
    for (int row = 0; row < cells.height(); ++row) {
        for (int column = 0; column < cells.width(); ++column)
            loose.push_back(stock.heightAt((column + 0.5) * CellSize, (row + 0.5) * CellSize) > z);
    }

    // A flood fill from the corner with an explicit stack. If the corner itself has been cut away
    // nothing is reached, and the whole remainder counts as loose.
    for (QList<QPoint> reached{cells.topLeft()}; !reached.isEmpty();) {
        const QPoint cell = reached.takeLast();
        // The bounds test has to come first, since indexOf is meaningless for a cell outside the
        // grid.
        if (!cells.contains(cell) || !loose[indexOf(cell)])
            continue;
        // Clearing the mark before adding the neighbours keeps a cell from being expanded twice,
        // which is what ends the loop.
        loose[indexOf(cell)] = false;
        // Cells that touch only at a corner do not hold each other.
        reached << cell + QPoint(1, 0) << cell - QPoint(1, 0) << cell + QPoint(0, 1) << cell - QPoint(0, 1);
    }
    // Cells to area: 12 loose cells are 12 * 0.5 * 0.5 = 3.
    return double(std::ranges::count(loose, true)) * CellSize * CellSize;
}

} // namespace

TEST_CASE("every example is safe to cut with every built-in post-processor" * rs274::needed())
{
    const QFileInfoList files = QDir("examples").entryInfoList({"*.vld"});
    // Without this and the check on the posts, an empty list would let the test pass with nothing
    // tried.
    REQUIRE_FALSE(files.isEmpty());
    const QList<PostProcessorInfo> posts = postProcessorList({BuiltinPostsFolder});
    REQUIRE_FALSE(posts.isEmpty());

    for (const QFileInfo& file : files) {
        Example example(file.filePath());
        const QSizeF size(example.doc.width(), example.doc.height());
        // Heights count from the top of the stock, so the bottom is negative.
        const double bottom = -example.doc.thickness();
        const std::optional<double> breakThrough = example.breakThrough();

        for (const PostProcessorInfo& post : posts) {
            CAPTURE(file.fileName());
            CAPTURE(post.name);
            const rs274::Run run = example.posted(post.path);
            // Below the top of the stock, a move that is not a rapid needs both a turning spindle
            // and a feed rate.
            CHECK(std::ranges::all_of(run.moves, [](const rs274::Move& move) {
                return move.rapid || move.to.z >= 0.0 || (move.spindleSpeed > 0.0 && move.feedRate > 0.0);
            }));

            Stock stock({0, 0}, {size.width(), size.height()}, Cutter::flat(CellSize), CellSize);
            run.cut(stock, example.cutters());
            CHECK(stock.cutByRapids() == 0.0);
            // Keeps a program that cuts next to nothing from passing the other checks.
            CHECK(stock.clearedArea() > 0.1 * size.width() * size.height());
            // In stock 12 thick this looks at what stands above -11. A part must be joined to the
            // corner by material reaching higher than that, so a thinner bridge counts as none.
            CHECK(looseArea(stock, size, bottom + ThinnestBridge) == 0.0);

            // With stock 12 thick and a break-through of 0.5, the deepest cut must lie between
            // -12.505 and -12.495. Without a cutout only the lower limit applies, as the design
            // need not cut through.
            CHECK(stock.lowestHeight() >= bottom - breakThrough.value_or(0.0) - RoundingSlack);
            if (breakThrough)
                CHECK(stock.lowestHeight() <= bottom - *breakThrough + RoundingSlack);
        }
    }
}
