/*
 * Builds cutting tools, stores them in a value tree and turns them into the shape that drop-cutter
 * calculations use. Lengths stay in the tool's own unit and are converted on the way in or out, so
 * the unit must be set before a stored length is read. Writing and reading walk the same table of
 * members, which keeps the two in step. For a drop cutter, a Profile is made in the requested
 * unit, tapered and then grown by the stock to leave.
 */
#include "machining/CTool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "foundation/Dimension.h"
#include "foundation/UniqueId.h"
#include "foundation/value_tree.h"
#include "geometry/Angles.h"
#include "machining/DropCutter.h"
#include "machining/Tolerance.h"
#include "machining/ToolInfo.h"

namespace {

constexpr int Inch = kr::Dimension::Inches;
constexpr int Millimetre = kr::Dimension::Millimetres;
// In millimetres, like the flute length below, because FromToolInfo labels its tools so.
constexpr double VeeTipDiameter = 0.025;
constexpr double VeeFluteLength = 10.0;
constexpr std::size_t ShortestUuid = 5;

/// A value that is stored in millimetres whatever the tool's unit.
struct StoredLength {
    const char* key;
    double CTool::*member;
};

// Drives both ToJson and readRequired: an entry added here is written at once, but also becomes
// required, so trees stored without it no longer load.
constexpr std::array<StoredLength, 9> StoredLengths{{
    {"diameter", &CTool::diameter},
    {"cornerRadius", &CTool::cornerRadius},
    {"fluteLength", &CTool::fluteLength},
    {"shaftDiameter", &CTool::shaftDiameter},
    {"overallLength", &CTool::overallLength},
    {"feedrate", &CTool::feedrate},
    {"plungerate", &CTool::plungerate},
    {"stepover", &CTool::stepover},
    {"depthPerPass", &CTool::depthPerPass},
}};

/// The outline of a tool's cutting end, in one unit.
struct Profile {
    double tipRadius;
    double cornerRadius;
    double shankRadius;
    double height;
    double topRadius = 0.0;

    /// Finds the radius at the top of the flutes; a cone ends where it reaches the shank.
    void taper(double degrees)
    {
        // Written as a negation so that NaN is refused too. At 90 degrees the tangent has no
        // finite value.
        if (!(degrees >= 0.0 && degrees < 90.0))
            return;
        const double angle = kr::DegreesToRadians(degrees);
        const double cornerHeight = (1.0 - std::cos(angle)) * cornerRadius;
        const double cornerWidth = std::sin(angle) * cornerRadius;
        topRadius = (height - cornerHeight) * std::tan(angle) + (cornerWidth + tipRadius);
        // A flat tip of radius 0.0125 at 30 degrees would reach 5.79 over a height of 10; with a
        // shank radius of 3 the height is cut to 2.9875 / tan(30) = 5.17. At 0 degrees the top
        // equals the tip, which GetDropCutter never lets exceed the shank, so there is no division
        // by zero here.
        if (topRadius > shankRadius) {
            height = (shankRadius - (tipRadius - cornerWidth)) / std::tan(angle) + cornerHeight;
            topRadius = shankRadius;
        }
    }

    void grow(double offset)
    {
        // The three shape tests must come before any radius changes, since they decide how each
        // one grows. A straight flat tool of radius 3 grown by 0.5 gets top and tip radius 3.5 and
        // a corner of 0.5, while a ball stays a ball. The tip is compared with topRadius, so taper
        // has to run first.
        const bool ball = kr::NearlyEqual(cornerRadius, tipRadius);
        const bool flat = kr::NearlyEqual(cornerRadius, 0.0);
        const bool straight = kr::NearlyEqual(tipRadius, topRadius);
        topRadius += offset;
        tipRadius = straight ? topRadius : tipRadius + offset;
        if (ball)
            cornerRadius = tipRadius;
        else
            cornerRadius = flat ? offset : cornerRadius + offset;
    }
};

/// Reads the values without which a stored tool is useless; `tool.units` is set already.
bool readRequired(const kr::value_tree& tree, CTool& tool)
{
    for (const auto& [key, member] : StoredLengths) {
        double millimetres = 0.0;
        if (!tree.Get(key).GetDouble(millimetres, true))
            return false;
        // The tree holds millimetres whatever the tool's unit, so 3.175 becomes 0.125 in an inch
        // tool.
        tool.*member = kr::ConvertUnits(millimetres, Millimetre, tool.units);
    }

    double rpm = 0.0;
    unsigned number = 0;
    std::string uuid;
    const bool complete = tree.Get("taperAngle").GetDouble(tool.taperAngle, true) &&
                          tree.Get("rpm").GetDouble(rpm, true) && tree.Get("numFlutes").GetInt(tool.numFlutes, true) &&
                          tree.Get("toolNumber").GetUInt(number, true) && tree.Get("uuid").GetString(uuid);
    // The negated comparison also turns away NaN, and the limit keeps the cast to int below
    // defined.
    if (!complete || !(std::abs(rpm) <= std::numeric_limits<int>::max()))
        return false;
    tool.rpm = static_cast<int>(std::ceil(rpm));
    tool.toolNumber = static_cast<int>(number);
    // The text must be present, but one that is too short is passed over and the tool keeps the
    // identifier it has.
    if (uuid.size() >= ShortestUuid)
        tool.uuid = uuid;
    return true;
}

} // namespace

CTool::CTool() : uuid(kr::MakeUniqueId("TOOL")) {}

std::shared_ptr<CTool> CTool::Create()
{
    return std::make_shared<CTool>();
}

std::shared_ptr<CTool> CTool::CreateFlat(int number, double diameter, double fluteLength, double shaftDiameter,
                                         double overallLength, int flutes)
{
    auto tool = Create();
    // A new tool is labelled as inches, so the label has to be set. The corner radius stays at its
    // default of 0, which makes the end flat.
    tool->units = Millimetre;
    tool->SetToolNumber(number);
    tool->diameter = diameter;
    tool->fluteLength = fluteLength;
    tool->shaftDiameter = shaftDiameter;
    tool->overallLength = overallLength;
    tool->numFlutes = flutes;
    return tool;
}

std::shared_ptr<CTool> CTool::CreateBallNose(int number, double diameter, double fluteLength, double shaftDiameter,
                                             double overallLength, int flutes)
{
    auto tool = CreateFlat(number, diameter, fluteLength, shaftDiameter, overallLength, flutes);
    tool->cornerRadius = diameter * 0.5;
    return tool;
}

std::shared_ptr<CTool> CTool::FromToolInfo(const ToolInfo& info, int rpm)
{
    auto tool = Create();
    tool->units = Millimetre;
    tool->SetToolNumber(info.number);
    tool->SetRPM(rpm);
    tool->diameter = info.diameter;
    tool->taperAngle = info.angle;
    if (info.shape == ToolInfo::Shape::RoundedTip)
        tool->cornerRadius = info.diameter * 0.5;
    // For a vee the diameter set above is replaced by that of the tip: a described diameter of 6
    // gives a 0.025 tip on a shank of 6. Other tools keep shank and flute length at 0, which
    // GetDropCutter fills in.
    if (info.angle > 0.0) {
        tool->diameter = VeeTipDiameter;
        tool->shaftDiameter = info.diameter;
        tool->fluteLength = VeeFluteLength;
    }
    return tool;
}

std::shared_ptr<CTool> MakeDefaultTool()
{
    auto tool = CTool::CreateFlat(102, 0.125, 0.5, 0.125, 1.25, 2);
    // CreateFlat labelled the numbers as millimetres; this changes the label alone, so 0.125 now
    // means an eighth of an inch.
    tool->SetUnits(Inch);
    return tool;
}

double CTool::GetDiameterMM() const
{
    // Anything that is not millimetres counts as inches.
    return kr::ConvertUnits(diameter, units == Millimetre ? Millimetre : Inch, Millimetre);
}

double CTool::GetShaftDiameterMM() const
{
    return kr::ConvertUnits(shaftDiameter, units == Millimetre ? Millimetre : Inch, Millimetre);
}

bool CTool::IsBallNose() const
{
    return kr::NearlyEqual(cornerRadius, diameter * 0.5);
}

bool CTool::IsFlat() const
{
    return kr::NearlyEqual(cornerRadius, 0.0);
}

void CTool::SetToolNumber(int value)
{
    toolNumber = std::max(value, 0);
}

void CTool::SetRPM(int value)
{
    rpm = std::max(value, 0);
}

bool CTool::SetDiameter(double value)
{
    diameter = value;
    return true;
}

bool CTool::SetCornerRadius(double value)
{
    cornerRadius = value;
    return true;
}

bool CTool::SetFluteLength(double value)
{
    fluteLength = value;
    return true;
}

bool CTool::SetShaftDiameter(double value)
{
    shaftDiameter = value;
    return true;
}

bool CTool::SetTaperAngle(double degrees)
{
    taperAngle = degrees;
    return true;
}

kr::drop_cutter CTool::GetDropCutter(int unit, double offset) const
{
    const auto converted = [&](double length) { return kr::ConvertUnits(length, units, unit); };
    const double radius = converted(diameter * 0.5);
    // A ball takes the converted radius itself, so that rounding cannot part corner from tip
    // before grow compares them. The shank is at least as wide as the tip, even when no shank
    // diameter is known.
    Profile profile{.tipRadius = radius,
                    .cornerRadius = IsBallNose() ? radius : converted(cornerRadius),
                    .shankRadius = std::max(radius, converted(shaftDiameter * 0.5)),
                    .height = converted(fluteLength)};
    profile.taper(taperAngle);
    // The offset is already in the requested unit and is not converted.
    if (offset != 0.0)
        profile.grow(offset);
    // A tool without a flute length is given its own diameter, after growing, as height.
    const double height = profile.height > 0.0 ? profile.height : 2.0 * profile.tipRadius;
    return {profile.topRadius, profile.tipRadius, profile.cornerRadius, height, profile.shankRadius, offset};
}

void CTool::ToJson(kr::value_tree& tree) const
{
    tree.SetMap();
    tree["displayInch"].SetBool(units == Inch);
    // Rates are converted along with the lengths, so an inch tool's feed rate of 5 is stored as
    // 127.
    for (const auto& [key, member] : StoredLengths)
        tree[key].SetDouble(kr::ConvertUnits(this->*member, units == Inch ? Inch : Millimetre, Millimetre));
    tree["taperAngle"].SetDouble(taperAngle);
    tree["numFlutes"].SetInt(numFlutes);
    tree["toolNumber"].SetUInt(static_cast<unsigned>(toolNumber));
    tree["rpm"].SetUInt(static_cast<unsigned>(rpm));
    tree["uuid"].SetString(uuid);
    tree["automaticParameters"].SetBool(automaticParameters);
    tree["description"].SetWString(description);
}

bool CTool::FromJson(const kr::value_tree& tree)
{
    bool displayInch = false;
    if (!tree.Get("displayInch").GetBool(displayInch, true))
        return false;
    // Read straight into this tool, before the copy below is taken, so a new description can
    // remain even when the rest fails.
    tree.Get("description").GetWString(description);

    // All other values go into a copy that replaces this tool only once everything required has
    // been read. Starting from the present tool also keeps its identifier when the stored one is
    // too short.
    CTool read = *this;
    // Must precede readRequired, which converts each length to this unit.
    read.units = displayInch ? Inch : Millimetre;
    if (!readRequired(tree, read))
        return false;
    // Starts from false rather than from the value copied with the tool.
    read.automaticParameters = false;
    tree.Get("automaticParameters").GetBool(read.automaticParameters, true);

    // Converting units must not turn a flat end or a ball into a bull nose.
    if (read.IsFlat())
        read.cornerRadius = 0.0;
    else if (read.IsBallNose())
        read.cornerRadius = read.diameter * 0.5;
    *this = std::move(read);
    return true;
}
