/*
 * Appends moves to a list owned by the caller, which must outlive the builder. A cut is a plunge
 * to the first point followed by a feed through the rest, each setting its own rate first. The
 * rate in force is known only from setFeedrate().
 */
#include "toolpaths/kinds/MoveBuilder.h"

#include "machining/CTool.h"

MoveBuilder::MoveBuilder(ToolpathMoveList& moves, const ToolSpeeds& speeds, Rates rates)
    : m_moves(moves), m_speeds(speeds), m_rates(rates)
{
}

void MoveBuilder::begin(const QString& comment, const vlTool& tool)
{
    begin(comment, tool.toCTool());
}

void MoveBuilder::begin(const QString& comment, std::shared_ptr<CTool> tool)
{
    // The speed is set on the caller's tool itself, not on a copy.
    tool->SetRPM(m_speeds.rpm);
    m_moves.emplace_back(MoveComment{comment.toStdString()});
    m_moves.emplace_back(MoveToolChange{std::move(tool)});
}

void MoveBuilder::setFeedrate(double rate)
{
    const MoveSetFeedrate move(rate);
    if (m_rates == Rates::Always || m_rateInForce != move)
        m_moves.emplace_back(move);
    m_rateInForce = move;
}

void MoveBuilder::feedAlong(const CPolyline& points)
{
    m_moves.emplace_back(MovePolyline{points.ToPointfList()});
}

void MoveBuilder::plungeTo(const Point& point)
{
    setFeedrate(m_speeds.plungerate);
    feedAlong({point});
}

void MoveBuilder::follow(const CPolyline& path)
{
    setFeedrate(m_speeds.feedrate);
    // The plunge has already reached the first point, so a path of one point adds no further
    // motion.
    if (path.Size() > 1)
        m_moves.emplace_back(MovePolyline{std::vector<Pointf>(path.begin() + 1, path.end())});
}

void MoveBuilder::cut(const CPolyline& path)
{
    plungeTo(path.First());
    follow(path);
}

CPolyline lowered(CPolyline path, double distance)
{
    path.Translate({0.0, 0.0, -distance});
    return path;
}

std::shared_ptr<CTool> fullWidthTool(const CutterSpec& cutter)
{
    CutterSpec straight = cutter;
    // The tool is built as a straight one, and its taper is added afterwards so that the angle
    // cannot affect how it is built.
    straight.angle = 0.0;
    std::shared_ptr<CTool> tool = CTool::FromToolInfo(straight, 0);
    tool->SetTaperAngle(cutter.angle);
    return tool;
}
