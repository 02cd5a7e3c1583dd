/*
 * Copies what a program needs out of a document and later plays it into an output. The constructor
 * makes one section for each toolpath, and those without usable moves keep only their name. A
 * caller that wants a header calls open first and then write, which sends the comments, the moves
 * of each section and a last retract. Both are const and read only the copied values and shared
 * results, not the document.
 */
#include "files/GcodeJob.h"

#include "document/CADDoc.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/progress.h"
#include "output/PostProcessor.h"
#include "toolpaths/IToolpath.h"
#include "toolpaths/ToolpathManager.h"

#include <fmt/format.h>

namespace {

/// In force until the first toolpath sets its own, in millimetres per minute.
constexpr double InitialFeedRate = 100.0;

// A null result gets a fixed reason, a failed one its own message. Both texts are filled in by one
// call to arg, so a \"%2\" in a toolpath's name is left as it is.
QString omissionText(const QString& name, const ToolpathResultPtr& result)
{
    const QString reason = result ? QString::fromStdString(result->message) : "It has not been calculated";
    return QString("\"%1\" is not in the G-code: %2").arg(name, reason);
}

} // namespace

GcodeJob::GcodeJob(CADDoc& document)
    : m_values(document.documentValues()), m_tiling(document.tileSettings()), m_tileCount(document.tileCount()),
      m_fileName(document.fileName())
{
    const ToolpathManager* manager = document.toolpathManager();
    for (const ToolpathPtr& toolpath : manager->allToolpaths()) {
        const vlTool tool = toolpath->tool();
        // Disabled toolpaths are listed too. If two tools share a number, the label of the later
        // toolpath stays.
        m_toolLabels[tool.number()] = tool.displayName();

        Section& section = m_sections.emplace_back(Section{toolpath->name(), nullptr});
        // Switched off on purpose, so it is no omission; its section stays and write still names
        // it.
        if (!toolpath->isEnabled())
            continue;
        const ToolpathResultPtr result = manager->result(toolpath.get());
        if (result && !result->failed())
            section.result = result;
        else
            m_omissions.append(omissionText(section.name, result));
    }
}

void GcodeJob::open(PostProcessor& post) const
{
    // The stock as seen from the program's zero. With thickness 18 and zero_z 0 it reaches from
    // -18 to 0 in z; with zero_z -18, from 0 to 18.
    const Point stockMin(-m_values.zero_x, -m_values.zero_y, -m_values.zero_z - m_values.thickness);
    post.Begin();
    post.setInputUnits(kr::Dimension::Millimetres);
    post.SetStock(stockMin, stockMin + Point(m_values.width, m_values.height, m_values.thickness));
    post.SetSourceFilename(m_fileName.toStdString());
    post.SetHome(Point(0.0, 0.0, clearance()));
    post.SetRetractHeight(clearance());
    post.SetFeedRate(InitialFeedRate);
    // Comes last, since the header may use any of the settings above.
    post.Open();
}

bool GcodeJob::write(COutput& output, TileOffset offset, const std::shared_ptr<kr::progress>& progress) const
{
    const int count = static_cast<int>(m_sections.size());
    progress->Split(count);
    writeContents(output);

    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const kr::Stopwatch stopwatch;
        const Section& section = m_sections[i];
        const std::string name = section.name.toStdString();
        output.SetOperationIndex(i);
        output.Comment(("Toolpath: " + name).c_str());
        // A section without a result leaves `complete` as it is: only moves that were cut short or
        // a cancellation make it false.
        if (section.result)
            complete &=
                OutputToolpathMoves(section.result->moves, origin(offset), clearance(), output, progress->Child(i));
        if (progress->Killed()) {
            complete = false;
            break;
        }
        progress->Child(i)->Finish();
        kr::LogInfo(
            fmt::format("DocWriters::writeFile Operation {} completed in {:03f} seconds", name, stopwatch.Seconds()));
    }
    // Also reached after a cancellation, so the output still ends with a retract.
    output.Retract();
    progress->Done();
    return complete;
}

Point GcodeJob::origin(TileOffset offset) const
{
    const bool shifted = m_tiling.tiling_enabled && offset == TileOffset::Apply;
    // The third tile has index 2; at a tile height of 500 the origin moves up by 1000 in y, which
    // brings that tile down to the program's zero.
    const double tileY = shifted ? m_tiling.tile_current_index * m_tiling.tile_height : 0.0;
    return {m_values.zero_x, m_values.zero_y + tileY, m_values.zero_z};
}

/// Tells the operator which tile this is and which tools to have at hand.
void GcodeJob::writeContents(COutput& output) const
{
    if (m_tiling.tiling_enabled)
        output.Comment(fmt::format("Tile: {} of {}", m_tiling.tile_current_index + 1, m_tileCount));
    for (const auto& [number, label] : m_toolLabels)
        output.Comment(fmt::format("TOOL {}: {}", number, label.toStdString()));
}
