/*
 * Turns a tool's stored fields into display text, an equality test and two descriptions for
 * machining. The choice of cutter rests on the angle and the effective corner radius, so in
 * toCTool() a positive angle makes a tapered cutter whatever the type says. Fields stay in
 * millimetres, and only the text helpers convert to inches. Assignment and setReadOnly() write to
 * the fields directly, past the read-only check in the header's setters.
 */
#include "toolpaths/vlTool.h"

#include "cad2d/Uuid.h"
#include "foundation/Dimension.h"
#include "machining/CTool.h"
#include "toolpaths/NearlyEqual.h"

#include <cmath>

namespace {

/// As a fraction of an inch, down to thirty-seconds, where one fits.
QString inchText(double inches)
{
    // Denominators double from 2, so the first match is in lowest terms: 6.35 mm is 0.25 inch and
    // gives 1/4, not 2/8. Zero and sizes of an inch or more match no fraction and come out as
    // decimals, as does 6 mm with 0.236.
    constexpr int finestDenominator = 32;
    constexpr double slack = 0.001;
    for (int denominator = 2; denominator <= finestDenominator; denominator *= 2) {
        for (int numerator = 1; numerator < denominator; ++numerator) {
            if (std::abs(inches - static_cast<double>(numerator) / denominator) <= slack)
                return QString("%1/%2").arg(numerator).arg(denominator);
        }
    }
    return QString::number(inches, 'f', 3);
}

/// The diameter with the name of its unit.
QString sizeText(const vlTool& tool)
{
    return tool.displayMM() ? QString::number(tool.diameter(), 'f', 2) + " mm"
                            : QString::number(tool.diameter() / kr::MillimetresPerInch, 'f', 3) + " inch";
}

QString millSizeText(const vlTool& tool)
{
    return tool.displayMM() ? sizeText(tool) : inchText(tool.diameter() / kr::MillimetresPerInch) + '"';
}

std::shared_ptr<CTool> taperedCutter(const vlTool& tool)
{
    constexpr double tipRadius = 0.05;
    constexpr double radiansPerDegree = 3.14159 / 180.0;
    // The flank widens from a small ball tip over the cutting length: 30 degrees and 10 mm give
    // tan 30° × 10 + 0.05, about 5.82 mm. The tool's own diameter plays no part.
    const double shaftRadius = std::tan(tool.angle() * radiansPerDegree) * tool.length() + tipRadius;
    auto cutter = CTool::CreateBallNose(tool.number(), 2.0 * tipRadius, tool.length(), 2.0 * shaftRadius,
                                        2.0 * tool.length(), tool.flutes());
    cutter->SetTaperAngle(tool.angle());
    return cutter;
}

} // namespace

vlTool::vlTool() : vlTool(QString()) {}

vlTool::vlTool(const QString& uuid)
{
    m_fields.uuid = uuid.isEmpty() ? newUuidString() : uuid;
}

// A QObject cannot be copied, so the base starts fresh: the copy gets all fields, with the uuid
// and the read-only flag, but no parent or connections.
vlTool::vlTool(const vlTool& other) : QObject(), m_fields(other.m_fields) {}

std::shared_ptr<vlTool> vlTool::create(const QString& uuid)
{
    return std::make_shared<vlTool>(uuid);
}

vlTool& vlTool::operator=(const vlTool& other)
{
    m_fields = other.m_fields;
    emit changed();
    return *this;
}

bool vlTool::operator==(const vlTool& other) const
{
    // A field added to Fields counts only once it is listed here. The corner radius compared is
    // the stored one, not the effective one.
    const auto same = [&](auto... field) { return ((m_fields.*field == other.m_fields.*field) && ...); };
    const auto nearlySame = [&](auto... field) { return (nearlyEqual(m_fields.*field, other.m_fields.*field) && ...); };
    return same(&Fields::uuid, &Fields::model, &Fields::vendor, &Fields::url, &Fields::name, &Fields::number,
                &Fields::type, &Fields::flutes, &Fields::displayMM, &Fields::slotRpm, &Fields::surfacingRpm) &&
           nearlySame(&Fields::diameter, &Fields::overallLength, &Fields::angle, &Fields::cornerRadius, &Fields::length,
                      &Fields::slotDepth, &Fields::slotFeedrate, &Fields::plungeRate, &Fields::finishAllowance,
                      &Fields::surfacingFeedrate, &Fields::surfacingStepover);
}

double vlTool::cornerRadius() const
{
    if (type() == Type::EndMill)
        return 0.0;
    return type() == Type::BallMill ? diameter() / 2.0 : storedCornerRadius();
}

void vlTool::setReadOnly(bool readOnly)
{
    m_fields.readOnly = readOnly;
    emit changed();
}

QString vlTool::typeName() const
{
    switch (type()) {
    case Type::BallMill:
        return "ball";
    case Type::Vee:
        return "vee";
    case Type::Engraver:
        return "engraver";
    default:
        return "end";
    }
}

QString vlTool::displayName() const
{
    if (!name().isEmpty())
        return name();

    // Fills only %1; the two-argument arg() below fills the rest, as in #3 Vee (60.0 degrees) for
    // an angle of 30.
    const QString label = QString("#%1 %2 (%3)").arg(number());
    switch (type()) {
    case Type::EndMill:
        return label.arg("End Mill", millSizeText(*this));
    case Type::BallMill:
        return label.arg("Ball Mill", millSizeText(*this));
    case Type::Vee:
        return label.arg("Vee", QString::number(2.0 * angle(), 'f', 1) + " degrees");
    case Type::Engraver:
        return label.arg("Engraver", sizeText(*this));
    }
    return {};
}

std::shared_ptr<CTool> vlTool::toCTool() const
{
    if (isVee())
        return taperedCutter(*this);
    // A corner as large as the radius is a ball; a smaller one is a bull nose, which reaches lower on its flank
    // than a ball of the same diameter and so must be machined as what it is.
    const bool ball = !isFlat() && cornerRadius() >= diameter() / 2.0;
    // With a diameter of 6, a corner radius of 3 makes a ball; a radius of 1 starts as a flat
    // cutter and gets its corner below.
    const auto make = ball ? CTool::CreateBallNose : CTool::CreateFlat;
    auto tool = make(number(), diameter(), length(), diameter(), 2.0 * length(), flutes());
    if (!ball && !isFlat())
        tool->SetCornerRadius(cornerRadius());
    return tool;
}

CutterSpec vlTool::cutterSpec() const
{
    CutterSpec cutter{diameter(), overallLength(), angle(), flutes(), number(), CutterSpec::Shape::FlatEnd};
    // Tested first, so an engraver with a corner radius keeps its own shape.
    if (type() == Type::Engraver)
        cutter.shape = CutterSpec::Shape::Engraver;
    else if (cornerRadius() != 0.0)
        cutter.shape = CutterSpec::Shape::RoundedTip;
    return cutter;
}
