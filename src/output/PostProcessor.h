#pragma once

#include "foundation/Dimension.h"
#include "machining/COutput.h"

#include <initializer_list>
#include <memory>
#include <string>

/// What both post-processors share: units, rates, the current tool and the texts that a run produces.
///
/// A run is Begin(), the stock, file name and rates, Open(), the moves, and the post's own ending. Everything that
/// comes in is converted to millimetres; outside a run, moves are ignored.
class PostProcessor : public COutput {
public:
    /// Starts a new, empty program.
    virtual void Begin();
    virtual void SetStock(const Point& min, const Point& max) = 0;
    virtual void SetSourceFilename(const std::string& name) = 0;
    /// No post moves to a home position: this only logs.
    virtual void SetHome(const Point& home) = 0;

    /// Both take the unit codes of kr::Dimension.
    void setInputUnits(int unit) { inputUnit = unit; }
    void setOutputUnits(int unit) { setOutputMetric(unit == kr::Dimension::Millimetres); }
    void setOutputMetric(bool metric) { outputMetric = metric; }

    const std::string& programText() const { return program; }
    const std::string& logText() const { return log; }
    /// Empty while all is well. Otherwise the program is incomplete and must not be used.
    const std::string& errorText() const { return error; }

    bool SetStock(const Frame3d& frame, std::shared_ptr<StockShape> stock) override;
    /// Toolpaths hold no arcs: this only logs.
    void ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise) override;
    /// The speed has already come with the tool.
    void SetSpindleSpeed(int) override {}
    void SetPlungeRate(double rate) override;
    void SetFeedRate(double rate) override;
    void SetRetractHeight(double z) override;
    double GetRetractHeight() const override { return retractHeight; }

protected:
    struct ToolSizes {
        double diameter;
        double cornerRadius;
        double fluteLength;
    };

    static ToolSizes sizesInMillimetres(const CTool& tool);
    static bool isBlankLine(std::string_view line) { return line.empty() || line == "\n"; }

    bool running() const { return started && error.empty(); }
    /// True when every value is a number within the coordinate range. Otherwise the run fails, since no program may
    /// hold "inf", "nan" or a move to the far side of the world.
    bool accepts(std::initializer_list<double> values);
    bool accepts(const Point& point) { return accepts({point.x, point.y, point.z}); }
    double toMillimetres(double value) const;
    Point toMillimetres(const Point& point) const;
    /// Makes `tool` the current one. True when the operator has to fit it: its number or its shape is new.
    bool takeTool(std::shared_ptr<CTool> tool);

    bool started = false;
    bool outputMetric = true;
    double retractHeight = 0.0;
    double feedRate = 0.0;
    double plungeRate = 0.0;
    Point position;
    std::string program;
    std::string log;
    std::string error;

private:
    int inputUnit = kr::Dimension::Millimetres;
    std::shared_ptr<CTool> currentTool;
};
