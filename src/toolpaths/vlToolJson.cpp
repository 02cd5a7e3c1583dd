// The stored forms of a tool, a list of tools and a record of speeds.

#include "toolpaths/vlTool.h"

// The keys must match those that toolFromJson() reads. The type is stored as its number, so
// renumbering the enum would change the meaning of tools already saved.
QJsonObject toolToJson(const vlTool& tool)
{
    return {
        {"uuid", tool.uuid()},
        {"model", tool.model()},
        {"vendor", tool.vendor()},
        {"url", tool.url()},
        {"name", tool.name()},
        {"number", tool.number()},
        {"type", static_cast<int>(tool.type())},
        {"diameter", tool.diameter()},
        {"overall_length", tool.overallLength()},
        {"angle", tool.angle()},
        {"corner_radius", tool.cornerRadius()},
        {"flutes", tool.flutes()},
        {"length", tool.length()},
        {"display_mm", tool.displayMM()},
        {"slot_depth", tool.slotDepth()},
        {"slot_feedrate", tool.slotFeedrate()},
        {"slot_rpm", tool.slotRpm()},
        {"plungerate", tool.plungeRate()},
        {"finish_allowance", tool.finishAllowance()},
        {"surfacing_feedrate", tool.surfacingFeedrate()},
        {"surfacing_rpm", tool.surfacingRpm()},
        {"surfacing_stepover", tool.surfacingStepover()},
        {"read_only", tool.isReadOnly()},
    };
}

// Goes through the public setters, so it relies on a new tool being writable. A missing key, or a
// value of the wrong JSON type, gives the fallback passed to the conversion, or else zero, an
// empty text or false; this replaces the initial value of the field.
vlTool toolFromJson(const QJsonObject& json)
{
    // A missing or empty uuid makes the constructor create one, so reading such an entry twice
    // gives two tools that do not compare equal.
    vlTool tool(json["uuid"].toString());
    tool.setModel(json["model"].toString());
    tool.setVendor(json["vendor"].toString());
    tool.setUrl(json["url"].toString());
    tool.setName(json["name"].toString());
    tool.setNumber(json["number"].toInt());
    tool.setType(static_cast<vlTool::Type>(json["type"].toInt()));
    tool.setDiameter(json["diameter"].toDouble());
    tool.setOverallLength(json["overall_length"].toDouble());
    tool.setAngle(json["angle"].toDouble());
    tool.setCornerRadius(json["corner_radius"].toDouble());
    tool.setFlutes(json["flutes"].toInt());
    tool.setLength(json["length"].toDouble());
    tool.setDisplayMM(json["display_mm"].toBool());
    // The cutting values from here on fall back to working figures instead of 0, except where the
    // key is present: a stored 0 stays 0.
    tool.setSlotDepth(json["slot_depth"].toDouble(1.0));
    tool.setSlotFeedrate(json["slot_feedrate"].toDouble(100.0));
    tool.setSlotRpm(json["slot_rpm"].toInt(10000));
    tool.setPlungeRate(json["plungerate"].toDouble(100.0));
    tool.setFinishAllowance(json["finish_allowance"].toDouble(1.0));
    tool.setSurfacingFeedrate(json["surfacing_feedrate"].toDouble(100.0));
    tool.setSurfacingRpm(json["surfacing_rpm"].toInt(10000));
    tool.setSurfacingStepover(json["surfacing_stepover"].toDouble(20.0));
    // Last, since it turns the setters off.
    tool.setReadOnly(json["read_only"].toBool());
    return tool;
}

QJsonArray toolsToJson(const QList<vlTool>& tools)
{
    QJsonArray json;
    for (const vlTool& tool : tools) {
        if (!tool.isReadOnly())
            json.append(toolToJson(tool));
    }
    return json;
}

QList<vlTool> toolsFromJson(const QJsonArray& json)
{
    QList<vlTool> tools;
    for (const auto& entry : json) {
        // An entry that is not an object converts to an empty one, so its number reads as 0 and
        // the test below drops it.
        const vlTool tool = toolFromJson(entry.toObject());
        if (tool.number() > 0)
            tools.append(tool);
    }
    return tools;
}

QJsonObject speedsToJson(const ToolSpeeds& speeds)
{
    return {{"feedrate", speeds.feedrate}, {"plungerate", speeds.plungerate}, {"rpm", speeds.rpm}};
}

ToolSpeeds speedsFromJson(const QJsonObject& json)
{
    // The values are matched to the members of ToolSpeeds by position, so their order here must
    // follow the declaration. An rpm that is not a whole number also reads as 0.
    return {json["feedrate"].toDouble(), json["plungerate"].toDouble(), json["rpm"].toInt()};
}
