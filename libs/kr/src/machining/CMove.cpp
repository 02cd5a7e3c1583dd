/*
 * Replays stored moves: each Output hands the move's fields to the matching COutput call, so code
 * that walks a list of moves needs to know neither their types nor the kind of output. A
 * multi-linear move without points writes nothing.
 */
#include "machining/CMove.h"

#include "geometry/CPolyline.h"
#include "machining/COutput.h"

CMultiLinearMove::CMultiLinearMove(const CPolyline& polyline) : points(polyline.ToPointfList()) {}

void CMultiLinearMove::Output(COutput& output) const
{
    for (const Pointf& point : points)
        output.Linear(point);
}

void CRetractMove::Output(COutput& output) const
{
    output.Retract();
}

void CXYRapidMove::Output(COutput& output) const
{
    output.RapidXY(point);
}

void CDrillMove::Output(COutput& output) const
{
    output.Drill(depth);
}

void CPlungeMove::Output(COutput& output) const
{
    output.Plunge(height);
}

void CSetFeedrate::Output(COutput& output) const
{
    output.SetFeedRate(feedrate);
}

void CCommentMove::Output(COutput& output) const
{
    output.Comment(text.c_str());
}

void CArcMoveXY::Output(COutput& output) const
{
    output.ArcXY(centre, start, end, counterClockwise);
}
