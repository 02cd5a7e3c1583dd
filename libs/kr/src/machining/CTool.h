#pragma once

#include <memory>
#include <string>

struct ToolInfo;

namespace kr {
class drop_cutter;
class value_tree;
} // namespace kr

/// One cutting tool: its shape and its cutting data, with all lengths in the tool's own unit. A tool is filled once
/// and then shared read-only between calculations and move receivers.
class CTool {
public:
    CTool();

    static std::shared_ptr<CTool> Create();
    /// A flat end mill measured in millimetres.
    static std::shared_ptr<CTool> CreateFlat(int number, double diameter, double fluteLength, double shaftDiameter,
                                             double overallLength, int flutes);
    /// A ball-nosed mill measured in millimetres.
    static std::shared_ptr<CTool> CreateBallNose(int number, double diameter, double fluteLength, double shaftDiameter,
                                                 double overallLength, int flutes);
    /// A millimetre tool. With a taper angle it is a vee: the described diameter becomes that of the shank.
    static std::shared_ptr<CTool> FromToolInfo(const ToolInfo& info, int rpm);

    int GetToolNumber() const { return toolNumber; }
    double GetDiameter() const { return diameter; }
    double GetDiameterMM() const;
    double GetCornerRadius() const { return cornerRadius; }
    double GetFluteLength() const { return fluteLength; }
    double GetShaftDiameter() const { return shaftDiameter; }
    double GetShaftDiameterMM() const;
    double GetTaperAngle() const { return taperAngle; }
    int GetRPM() const { return rpm; }
    int GetUnits() const { return units; }
    bool IsBallNose() const;
    bool IsFlat() const;

    /// Negative values become 0.
    void SetToolNumber(int value);
    /// Negative values become 0.
    void SetRPM(int value);
    bool SetDiameter(double value);
    bool SetCornerRadius(double value);
    bool SetFluteLength(double value);
    bool SetShaftDiameter(double value);
    bool SetTaperAngle(double degrees);
    /// Relabels the lengths (0 inch, 1 millimetre) without converting them.
    void SetUnits(int unit) { units = unit; }

    /// The tool's shape in `unit`, grown by `offset` (the stock to leave, in that unit).
    kr::drop_cutter GetDropCutter(int unit, double offset) const;

    /// Makes `tree` a map of the tool's values, with lengths and rates in millimetres.
    void ToJson(kr::value_tree& tree) const;
    /// False when a required value is missing or unreadable; only the description may have changed then.
    bool FromJson(const kr::value_tree& tree);

    int toolNumber = 1;
    double diameter = 0.0;     ///< of a tapered tool: at the tip
    double cornerRadius = 0.0; ///< 0 for a flat end, half the diameter for a ball nose
    double fluteLength = 0.0;
    double overallLength = 0.0;
    double shaftDiameter = 0.0;
    double taperAngle = 0.0; ///< half-angle in degrees, from the tool's axis
    int numFlutes = 2;
    int rpm = 5000;
    double feedrate = 5.0;
    double plungerate = 5.0;
    double stepover = 0.01;
    double depthPerPass = 0.01;
    bool automaticParameters = true;
    int units = 0; ///< 0 inch, 1 millimetre
    std::string uuid;
    std::wstring description;
};

/// The 1/8 inch flat end mill that every machining operation starts with.
std::shared_ptr<CTool> MakeDefaultTool();
