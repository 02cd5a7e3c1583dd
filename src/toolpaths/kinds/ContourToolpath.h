/*
 * Keeps the settings of a contour toolpath in one record and offers them one by one to callers.
 * The setters only change that record; moves come from a separate call to calculate, which reads
 * the record as it is at that moment. Copying, saving and loading treat the record and the
 * automatic flag together, so a new setting belongs in the record and in both JSON methods.
 */
#pragma once

#include "cad2d/Parameter.h"
#include "toolpaths/IToolpath.h"
#include "toolpaths/NearlyEqual.h"
#include "toolpaths/ToolpathToolSettings.h"

/// The settings of a contour toolpath. Lengths are millimetres, angles degrees; the signs of the depths do not count.
struct ContourParameters {
    /// The stored codes of `offsetDirection`. A file may hold others, which are kept.
    enum Side { InsideOrLeft = -1, NoOffset = 0, OutsideOrRight = 1, BothSides = 2 };

    vlTool tool;
    ToolSpeeds speeds;
    double tolerance = 0.01; ///< Only stored.
    double stepover = 3.0;   ///< Only stored.
    // Both depths are expressions, resolved against the inputs at each calculation, which demands
    // that the range reaches into the stock.
    Parameter startDepth{0.0};
    Parameter endDepth{10.0};
    double stepdown = 3.0;
    // Takes effect only for InsideOrLeft and OutsideOrRight; for other codes the calculation
    // passes 0.
    double stockToLeave = 0.0;
    // Handed over even while ramping is off, so the angle survives switching it off and on.
    double rampAngle = 20.0;
    bool enableRamping = false;
    double tabWidth = 12.0;
    double tabHeight = 3.0;
    // Holds back the tab points only; their width and height stay stored.
    bool ignoreTabs = false;
    bool climb = false;
    // An int instead of a Side, because it may carry a code that the enum lacks and must write it
    // back unchanged.
    int offsetDirection = InsideOrLeft;
};

/// Follows vectors with the tool, on the line or beside it, in depth steps with optional ramps and holding tabs.
class ContourToolpath : public IToolpath {
public:
    ContourToolpath(ToolpathDocument* document, const QString& uuid);
    ContourToolpath(const ContourToolpath& other, const QString& uuid);

    const char* typeIdLiteral() const override { return "contour"; }
    const char* typeDisplayName() const override { return "Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;

    vlTool tool() const override { return m_settings.tool; }
    // Points into this object's own settings: changes made through it bypass setTool, and it must
    // not outlive the toolpath.
    vlTool* toolRef() { return &m_settings.tool; }
    void setTool(const vlTool& tool);

    double feedrate() const { return m_settings.speeds.feedrate; }
    double plungeRate() const { return m_settings.speeds.plungerate; }
    int rpm() const { return m_settings.speeds.rpm; }
    double stepdown() const { return m_settings.stepdown; }
    double rampAngle() const { return m_settings.rampAngle; }
    double stockToLeave() const { return m_settings.stockToLeave; }
    double tabWidth() const { return m_settings.tabWidth; }
    double tabHeight() const { return m_settings.tabHeight; }
    bool ignoreTabs() const { return m_settings.ignoreTabs; }
    bool climb() const { return m_settings.climb; }
    bool enableRamping() const { return m_settings.enableRamping; }
    int offsetDirection() const { return m_settings.offsetDirection; }
    Parameter startDepth() const { return m_settings.startDepth; }
    Parameter endDepth() const { return m_settings.endDepth; }

    void setFeedrate(double rate) { assignIfChanged(m_settings.speeds.feedrate, rate); }
    void setPlungeRate(double rate) { assignIfChanged(m_settings.speeds.plungerate, rate); }
    void setRpm(int rpm) { m_settings.speeds.rpm = rpm; }
    void setStepdown(double stepdown) { m_settings.stepdown = stepdown; }
    void setRampAngle(double degrees) { assignIfChanged(m_settings.rampAngle, degrees); }
    void setStockToLeave(double stock) { m_settings.stockToLeave = stock; }
    void setTabWidth(double width) { assignIfChanged(m_settings.tabWidth, width); }
    void setTabHeight(double height) { assignIfChanged(m_settings.tabHeight, height); }
    void setIgnoreTabs(bool ignore) { m_settings.ignoreTabs = ignore; }
    void setClimb(bool climb) { m_settings.climb = climb; }
    void setEnableRamping(bool enabled) { m_settings.enableRamping = enabled; }
    /// Takes a ContourParameters::Side.
    void setOffsetDirection(int direction) { m_settings.offsetDirection = direction; }
    void setStartDepth(const Parameter& depth) { assignIfChanged(m_settings.startDepth, depth); }
    void setEndDepth(const Parameter& depth) { assignIfChanged(m_settings.endDepth, depth); }

private:
    void writeJson(QJsonObject& json) const override;
    bool readJson(const QJsonObject& json, int version) override;

    // True in a new toolpath, but false after loading a file that lacks the key.
    bool m_automaticParameters = true; ///< Only stored.
    ContourParameters m_settings;
};

std::shared_ptr<ContourToolpath> createContourToolpath(ToolpathDocument* document, const QString& uuid);
