/*
 * Fills closed outlines with rows of short strokes that give a carved texture. Most settings live
 * in a TextureOp, and JSON is read and written through its accessors. A calculation copies that
 * op, adds the tool, outlines and depths, and lets it produce the strokes. These are clipped to
 * the tile and simplified before they are drawn and cut, so the preview and the moves come from
 * the same strokes.
 */
#include "toolpaths/kinds/TextureToolpath.h"

#include "cad2d/Polygons.h"
#include "machining/CTool.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/MoveBuilder.h"

#include <algorithm>

namespace {

constexpr int Version = 1;

ToolInfo cutterOf(const vlTool& tool)
{
    // Any corner radius other than exactly zero makes the tip count as rounded.
    const auto shape = tool.cornerRadius() != 0.0 ? ToolInfo::Shape::RoundedTip : ToolInfo::Shape::FlatEnd;
    return {tool.diameter(), tool.length(), tool.angle(), tool.flutes(), tool.number(), shape};
}

void cutStrokes(const std::vector<CPolyline>& strokes, double startDepth, MoveBuilder& moves)
{
    for (const CPolyline& stroke : strokes) {
        // A single point has no length to cut, and an empty stroke has no first point to move to.
        if (stroke.Size() < 2)
            continue;
        moves.rapidAbove(stroke.First().XY());
        moves.cut(lowered(stroke, startDepth));
        moves.feedToClearance();
    }
}

} // namespace

TextureToolpath::TextureToolpath(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, Version)
{
    setName(nextDefaultName<TextureToolpath>("Texture Toolpath %1"));
}

// The members are listed by hand, so a new field that is left out here would be reset to its
// default in every clone.
TextureToolpath::TextureToolpath(const TextureToolpath& other, const QString& uuid)
    : IToolpath(other, uuid, Version), m_op(other.m_op), m_startDepth(other.m_startDepth), m_minDepth(other.m_minDepth),
      m_maxDepth(other.m_maxDepth), m_tool(other.m_tool)
{
}

std::shared_ptr<TextureToolpath> TextureToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<TextureToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> TextureToolpath::clone(const QString& uuid) const
{
    return std::make_shared<TextureToolpath>(*this, uuid);
}

void TextureToolpath::writeJson(QJsonObject& json) const
{
    json["speeds"] = speedsToJson(m_op.speeds);
    json["tool"] = toolToJson(m_tool);
    json["tolerance"] = m_op.tolerance;
    json["start_depth"] = parameterToJson(m_startDepth);
    json["max_depth"] = parameterToJson(m_maxDepth);
    json["min_depth"] = parameterToJson(m_minDepth);
    json["max_length"] = maxLength();
    json["min_length"] = minLength();
    json["max_overlap"] = maxOverlap();
    json["min_overlap"] = minOverlap();
    json["angle"] = angle();
    json["stepover"] = stepover();
    json["stepover_variation"] = stepoverVariation();
}

bool TextureToolpath::readJson(const QJsonObject& json, int)
{
    m_op.speeds = speedsFromJson(json["speeds"].toObject());
    m_op.tolerance = json["tolerance"].toDouble();
    m_startDepth = parameterFromJson(json["start_depth"]);
    m_maxDepth = parameterFromJson(json["max_depth"]);
    m_minDepth = parameterFromJson(json["min_depth"]);
    // Missing lengths become 30 and a missing stepover 3. The other plain numbers, such as
    // overlaps and angle, become 0.
    m_op.SetMaxLength(json["max_length"].toDouble(30.0));
    m_op.SetMinLength(json["min_length"].toDouble(30.0));
    m_op.SetMaxOverlap(json["max_overlap"].toDouble());
    m_op.SetMinOverlap(json["min_overlap"].toDouble());
    m_op.SetAngle(json["angle"].toDouble());
    m_op.SetStepover(json["stepover"].toDouble(3.0));
    m_op.SetStepoverVariation(json["stepover_variation"].toDouble());
    setTool(toolFromJson(json["tool"].toObject()));
    return true;
}

std::shared_ptr<ToolpathResult> TextureToolpath::calculate(const ToolpathInputs& inputs,
                                                           const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        // Outlines are added to the op, and on a shared one they would pile up from one
        // calculation to the next. The copy also keeps this const method from touching the stored
        // settings.
        TextureOp op = m_op;
        op.tool = cutterOf(m_tool);
        for (const CPolyline2d& outline : requireClosedOutlines(inputs))
            op.AddContour(outline);
        const DepthRange depths = requireDepths(m_startDepth, m_maxDepth, inputs);
        const double minDepth = requireDepth(m_minDepth, inputs, "Error parsing min Depth");
        // The start only has to lie above the deeper of the two limits, because the min depth may
        // exceed the max depth. With a max of 2 and a min of 5, a start of 3 is accepted and one
        // of 6 refused.
        require(depths.start <= std::max(depths.end, minDepth), DepthsReversed);
        op.SetStartDepth(depths.start);
        op.SetMaxDepth(depths.end);
        op.SetMinDepth(minDepth);

        require(op.Calculate(progress), "Stepover Variation is too far below 0");
        requireNotCancelled(*progress);
        std::vector<CPolyline> strokes = op.GetPaths();
        // Clipping comes before the simplification and the preview, so that neither deals with
        // parts outside the tile.
        inputs.tileBounds.ClipPolylines(strokes);
        for (CPolyline& stroke : strokes) {
            stroke.Simplify(inputs.tolerance);
            result.renderContours.append(PolygonFromPolyline(stroke));
        }

        MoveBuilder moves(result.moves, op.speeds);
        // The moves name the same cutter that the strokes were calculated for. Its description has
        // no spindle speed, so that is passed separately.
        moves.begin(name(), CTool::FromToolInfo(op.tool, rpm()));
        cutStrokes(strokes, depths.start, moves);
    });
}
