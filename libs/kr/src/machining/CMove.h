/*
 * Gives each kind of machining step its own small type, so that a toolpath can be kept as a
 * sequence of moves and written out later. The constructors copy their arguments into public
 * fields, and Output passes those to the COutput it is given. Position and rates are tracked by
 * the output, so the order in which moves are written matters: a feed rate, for instance, has to
 * come before the cuts it applies to.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geometry/Pointf.h"

class COutput;
class CPolyline;

/// One move of a machining operation, which writes itself to an output. Held by shared pointer.
class CMove {
public:
    virtual ~CMove() = default;
    virtual void Output(COutput& output) const = 0;
};

/// One feed move to each of its points.
class CMultiLinearMove final : public CMove {
public:
    explicit CMultiLinearMove(const CPolyline& polyline);
    explicit CMultiLinearMove(const Pointf& point) : points{point} {}
    void Output(COutput& output) const override;

    std::vector<Pointf> points;
};

class CRetractMove final : public CMove {
public:
    void Output(COutput& output) const override;
};

class CXYRapidMove final : public CMove {
public:
    explicit CXYRapidMove(const Pointf& point) : point(point) {}
    void Output(COutput& output) const override;

    // Only x and y steer the motion; the output keeps its own height.
    Pointf point;
};

class CDrillMove final : public CMove {
public:
    explicit CDrillMove(double depth) : depth(depth) {}
    void Output(COutput& output) const override;

    // Handed to the output as the z to reach, not as a distance to travel.
    double depth;
};

class CPlungeMove final : public CMove {
public:
    explicit CPlungeMove(double height) : height(height) {}
    void Output(COutput& output) const override;

    double height;
};

class CSetFeedrate final : public CMove {
public:
    explicit CSetFeedrate(double feedrate) : feedrate(feedrate) {}
    void Output(COutput& output) const override;

    double feedrate;
};

class CCommentMove final : public CMove {
public:
    explicit CCommentMove(std::string text) : text(std::move(text)) {}
    void Output(COutput& output) const override;

    std::string text;
};

class CArcMoveXY final : public CMove {
public:
    CArcMoveXY(const Pointf& centre, const Pointf& start, const Pointf& end, bool counterClockwise)
        : centre(centre), start(start), end(end), counterClockwise(counterClockwise)
    {
    }
    void Output(COutput& output) const override;

    Pointf centre;
    Pointf start;
    Pointf end;
    bool counterClockwise;
};
