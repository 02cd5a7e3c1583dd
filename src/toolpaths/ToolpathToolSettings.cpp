/*
 * Compares the shared tool settings and moves them to and from the JSON object of a toolpath. The
 * writer and the reader use the same keys and must change together, or a saved value would read as
 * missing. Depths travel as texts, so that an expression is kept as it was typed and not as the
 * number it gave.
 */
#include "toolpaths/ToolpathToolSettings.h"

#include "toolpaths/NearlyEqual.h"

bool ToolpathToolSettings::operator==(const ToolpathToolSettings& other) const
{
    // Nearly equal numbers absorb small rounding differences, but the texts are compared exactly:
    // "-10" and "-10.0" make two settings unequal although both mean the same depth.
    return tool == other.tool && speeds == other.speeds && nearlyEqual(tolerance, other.tolerance) &&
           nearlyEqual(angle, other.angle) && nearlyEqual(rampAngle, other.rampAngle) &&
           nearlyEqual(stepover, other.stepover) && nearlyEqual(stepdown, other.stepdown) &&
           nearlyEqual(stockToLeave, other.stockToLeave) && startDepth.text == other.startDepth.text &&
           endDepth.text == other.endDepth.text && enableRamping == other.enableRamping;
}

void toolSettingsToJson(const ToolpathToolSettings& settings, QJsonObject& json)
{
    json["tool"] = toolToJson(settings.tool);
    json["speeds"] = speedsToJson(settings.speeds);
    json["tolerance"] = settings.tolerance;
    json["angle"] = settings.angle;
    json["ramp_angle"] = settings.rampAngle;
    json["stepover"] = settings.stepover;
    json["stepdown"] = settings.stepdown;
    json["stock_to_leave"] = settings.stockToLeave;
    json["start_depth"] = parameterToJson(settings.startDepth);
    json["end_depth"] = parameterToJson(settings.endDepth);
    json["enable_ramping"] = settings.enableRamping;
}

ToolpathToolSettings toolSettingsFromJson(const QJsonObject& json)
{
    // The fallbacks in this function differ from the defaults of the struct: a missing angle
    // becomes 20 and not 0, a missing stepover 0 and not 3.
    constexpr double missingAngle = 20.0;
    return {
        .tool = toolFromJson(json["tool"].toObject()),
        .speeds = speedsFromJson(json["speeds"].toObject()),
        .tolerance = json["tolerance"].toDouble(),
        .angle = json["angle"].toDouble(missingAngle),
        .rampAngle = json["ramp_angle"].toDouble(missingAngle),
        .stepover = json["stepover"].toDouble(),
        .stepdown = json["stepdown"].toDouble(),
        .stockToLeave = json["stock_to_leave"].toDouble(),
        .startDepth = parameterFromJson(json["start_depth"]),
        .endDepth = parameterFromJson(json["end_depth"]),
        .enableRamping = json["enable_ramping"].toBool(),
    };
}

QJsonValue parameterToJson(const Parameter& parameter)
{
    return QString::fromStdString(parameter.text);
}

Parameter parameterFromJson(const QJsonValue& json)
{
    // A JSON number such as -10 goes to the numeric constructor. A value that is neither number
    // nor text gives an empty text, because toString() has nothing to return.
    return json.isDouble() ? Parameter(json.toDouble()) : Parameter(json.toString().toStdString());
}

void assignIfChanged(Parameter& setting, const Parameter& value)
{
    // When the texts agree the setting is left wholly untouched, including the value it holds
    // beside its text.
    if (setting.text != value.text)
        setting = value;
}
