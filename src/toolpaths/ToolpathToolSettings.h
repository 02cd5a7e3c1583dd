#pragma once

#include "cad2d/Parameter.h"
#include "toolpaths/vlTool.h"

/// A tool with the cut settings that most kinds of toolpath share. Lengths are millimetres, angles degrees.
struct ToolpathToolSettings {
    vlTool tool;
    ToolSpeeds speeds;
    double tolerance = 0.01;
    double angle = 0.0;
    double rampAngle = 20.0;
    double stepover = 3.0;
    double stepdown = 3.0;
    double stockToLeave = 0.5;
    Parameter startDepth{"0"};
    Parameter endDepth{"-10"};
    bool enableRamping = false;

    /// Lengths and angles need only be nearly equal; of the depths only the texts count.
    bool operator==(const ToolpathToolSettings& other) const;
};

/// Adds the record's keys to a toolpath's object.
void toolSettingsToJson(const ToolpathToolSettings& settings, QJsonObject& json);
/// A missing angle reads as 20, any other missing number as 0, a missing depth as an empty text.
ToolpathToolSettings toolSettingsFromJson(const QJsonObject& json);

/// The text of a depth.
QJsonValue parameterToJson(const Parameter& parameter);
/// From a text, or from the plain number that older files hold.
Parameter parameterFromJson(const QJsonValue& json);

/// Stores `value` unless the setting has its text already.
void assignIfChanged(Parameter& setting, const Parameter& value);
