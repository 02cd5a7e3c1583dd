#pragma once

#include "toolpaths/IToolpath.h"
#include "toolpaths/NearlyEqual.h"
#include "toolpaths/ToolpathToolSettings.h"

/// The base of the kinds that cut with one tool and the common cut settings. It stores them; it calculates nothing.
/// A setter leaves alone a value that is nearly equal to the new one.
class LinkedToolpath : public IToolpath {
public:
    const ToolpathToolSettings& toolSettings() const { return m_settings; }
    void setToolSettings(const ToolpathToolSettings& settings);

    vlTool tool() const override { return m_settings.tool; }
    vlTool* toolRef() { return &m_settings.tool; }
    void setTool(const vlTool& tool);

    double feedrate() const { return m_settings.speeds.feedrate; }
    double plungeRate() const { return m_settings.speeds.plungerate; }
    int rpm() const { return m_settings.speeds.rpm; }
    double angle() const { return m_settings.angle; }
    double stepover() const { return m_settings.stepover; }
    double stepdown() const { return m_settings.stepdown; }
    Parameter startDepth() const { return m_settings.startDepth; }
    Parameter endDepth() const { return m_settings.endDepth; }

    void setFeedrate(double rate) { assignIfChanged(m_settings.speeds.feedrate, rate); }
    void setPlungeRate(double rate) { assignIfChanged(m_settings.speeds.plungerate, rate); }
    void setRpm(int rpm) { m_settings.speeds.rpm = rpm; }
    void setAngle(double degrees) { assignIfChanged(m_settings.angle, degrees); }
    void setRampAngle(double degrees) { assignIfChanged(m_settings.rampAngle, degrees); }
    void setEnableRamping(bool enabled) { m_settings.enableRamping = enabled; }
    void setStepover(double stepover) { assignIfChanged(m_settings.stepover, stepover); }
    void setStepdown(double stepdown) { assignIfChanged(m_settings.stepdown, stepdown); }
    void setStockToLeave(double stock) { assignIfChanged(m_settings.stockToLeave, stock); }
    void setStartDepth(const Parameter& depth) { assignIfChanged(m_settings.startDepth, depth); }
    void setEndDepth(const Parameter& depth) { assignIfChanged(m_settings.endDepth, depth); }

protected:
    /// A new toolpath with a 3 mm tool, named "Toolpath" and a running number.
    LinkedToolpath(ToolpathDocument* document, QString uuid, int version);
    LinkedToolpath(const LinkedToolpath& other, QString uuid, int version);

    /// The keys of the kind itself, after the common ones.
    virtual void writeExtraJson(QJsonObject& json) const;
    virtual bool readExtraJson(const QJsonObject& json, int version);

    ToolpathToolSettings m_settings;

private:
    void writeJson(QJsonObject& json) const final;
    bool readJson(const QJsonObject& json, int version) final;
};
