/*
 * Adds a set of tool settings to the common toolpath, with defaults for a new one, and stores them
 * in JSON ahead of whatever a derived kind writes through its extra hooks.
 */
#include "toolpaths/LinkedToolpath.h"

#include <atomic>

LinkedToolpath::LinkedToolpath(ToolpathDocument* document, QString uuid, int version)
    : IToolpath(document, std::move(uuid), version)
{
    // One counter serves all objects made here, and is atomic so that threads cannot draw the same
    // number. Copies do not count, as they keep the name of their source.
    static std::atomic<int> made{0};
    setName(QString("Toolpath %1").arg(++made));

    m_settings.tool.setDiameter(3.0);
    m_settings.tool.setCornerRadius(1.5);
    m_settings.tool.setOverallLength(20.0);
    m_settings.stepover = 0.5;
}

LinkedToolpath::LinkedToolpath(const LinkedToolpath& other, QString uuid, int version)
    : IToolpath(other, std::move(uuid), version), m_settings(other.m_settings)
{
}

void LinkedToolpath::setToolSettings(const ToolpathToolSettings& settings)
{
    if (m_settings != settings)
        m_settings = settings;
}

void LinkedToolpath::setTool(const vlTool& tool)
{
    if (m_settings.tool != tool)
        m_settings.tool = tool;
}

void LinkedToolpath::writeExtraJson(QJsonObject&) const {}

bool LinkedToolpath::readExtraJson(const QJsonObject&, int)
{
    return true;
}

void LinkedToolpath::writeJson(QJsonObject& json) const
{
    toolSettingsToJson(m_settings, json);
    writeExtraJson(json);
}

bool LinkedToolpath::readJson(const QJsonObject& json, int version)
{
    // Replaces the settings as a whole, so nothing set earlier survives a read.
    m_settings = toolSettingsFromJson(json);
    // Every key has a default, so a toolpath of these kinds can always be read.
    readExtraJson(json, version);
    return true;
}
