// The application's tools and post-processors.

#include "app/VelmoraApp.h"
#include "output/PostProcessorList.h"
#include "toolpaths/vlTool.h"

#include <QJsonDocument>

namespace {

// The part that both default tools share. The caller adds the diameter, the cutting length and,
// for a V-bit, the type and angle.
vlTool toolWithGentleFeeds(int number, const QString& name)
{
    vlTool tool;
    tool.setNumber(number);
    tool.setName(name + " DEFAULT");
    tool.setFlutes(2);
    tool.setOverallLength(38.1);
    tool.setSlotDepth(1.27);
    tool.setSlotFeedrate(254.0);
    tool.setSlotRpm(10000);
    tool.setPlungeRate(203.2);
    tool.setFinishAllowance(2.54);
    tool.setSurfacingFeedrate(508.0);
    tool.setSurfacingRpm(10000);
    tool.setSurfacingStepover(20.0);
    return tool;
}

// Missing, malformed and non-object JSON all end as an empty object, which selects the fallback.
// That is a function and not a tool, so a default is built only when it is needed.
vlTool toolFromSetting(const QString& json, vlTool (*fallback)())
{
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    return object.isEmpty() ? fallback() : toolFromJson(object);
}

} // namespace

vlTool VelmoraApp::defaultTool()
{
    vlTool tool = toolWithGentleFeeds(502, "END-0.125in-2F");
    tool.setDiameter(3.175);
    tool.setLength(12.7);
    tool.setReadOnly(true);
    return tool;
}

vlTool VelmoraApp::defaultVeeTool()
{
    vlTool tool = toolWithGentleFeeds(532, "VEE-0.5in-60deg");
    tool.setType(vlTool::Type::Vee);
    tool.setDiameter(12.7);
    // Half of the 60 degrees in the name, measured from the axis. It fits the length below: a
    // radius of 6.35 over tan 30° gives a cone 11.0 high.
    tool.setAngle(30.0);
    tool.setLength(11.0);
    tool.setReadOnly(true);
    return tool;
}

vlTool VelmoraApp::lastTool() const
{
    return toolFromSetting(text("lastTool"), defaultTool);
}

vlTool VelmoraApp::lastVeeTool() const
{
    return toolFromSetting(text("lastVeeTool"), defaultVeeTool);
}

void VelmoraApp::setLastTool(const vlTool& tool)
{
    const QByteArray json = QJsonDocument(toolToJson(tool)).toJson(QJsonDocument::Compact);
    // The two keys are independent, so using a V-bit leaves the last other tool as it was.
    store(tool.type() == vlTool::Type::Vee ? "lastVeeTool" : "lastTool", QString::fromUtf8(json));
}

QList<PostProcessorInfo> VelmoraApp::postProcessorList()
{
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes no arguments.
    return ::postProcessorList({postsFolder(), BuiltinPostsFolder});
}
