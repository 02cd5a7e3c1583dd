#pragma once

#include "cam2d/TextureOp.h"
#include "toolpaths/IToolpath.h"
#include "toolpaths/NearlyEqual.h"
#include "toolpaths/ToolpathToolSettings.h"

/// Gives the inside of closed vectors a hand-carved look: rows of short scoops that vary at random, but alike in
/// every calculation. A setter leaves alone a value that is nearly equal to the new one.
class TextureToolpath : public IToolpath {
public:
    TextureToolpath(ToolpathDocument* document, const QString& uuid);
    TextureToolpath(const TextureToolpath& other, const QString& uuid);
    static std::shared_ptr<TextureToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "texture_toolpath"; }
    const char* typeDisplayName() const override { return "Texture Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;

    vlTool tool() const override { return m_tool; }
    vlTool* toolRef() { return &m_tool; }
    void setTool(const vlTool& tool) { m_tool = tool; }

    double feedrate() const { return m_op.speeds.feedrate; }
    double plungeRate() const { return m_op.speeds.plungerate; }
    int rpm() const { return m_op.speeds.rpm; }
    double angle() const { return m_op.GetAngle(); }
    double maxLength() const { return m_op.GetMaxLength(); }
    double minLength() const { return m_op.GetMinLength(); }
    /// Overlaps are fractions of a stroke's length.
    double maxOverlap() const { return m_op.GetMaxOverlap(); }
    double minOverlap() const { return m_op.GetMinOverlap(); }
    double stepover() const { return m_op.GetStepover(); }
    /// A fraction of the stepover.
    double stepoverVariation() const { return m_op.GetStepoverVariation(); }
    Parameter startDepth() const { return m_startDepth; }
    Parameter maxDepth() const { return m_maxDepth; }

    void setFeedrate(double rate) { assignIfChanged(m_op.speeds.feedrate, rate); }
    void setPlungeRate(double rate) { assignIfChanged(m_op.speeds.plungerate, rate); }
    void setRpm(int rpm) { m_op.speeds.rpm = rpm; }
    void setAngle(double degrees) { m_op.SetAngle(changed(angle(), degrees)); }
    void setMaxLength(double length) { m_op.SetMaxLength(changed(maxLength(), length)); }
    void setMinLength(double length) { m_op.SetMinLength(changed(minLength(), length)); }
    void setMaxOverlap(double fraction) { m_op.SetMaxOverlap(changed(maxOverlap(), fraction)); }
    void setMinOverlap(double fraction) { m_op.SetMinOverlap(changed(minOverlap(), fraction)); }
    void setStepover(double spacing) { m_op.SetStepover(changed(stepover(), spacing)); }
    void setStepoverVariation(double fraction) { m_op.SetStepoverVariation(changed(stepoverVariation(), fraction)); }
    void setStartDepth(const Parameter& depth) { assignIfChanged(m_startDepth, depth); }
    void setMaxDepth(const Parameter& depth) { assignIfChanged(m_maxDepth, depth); }
    /// Only a lower bound for the max depth.
    void setMinDepth(const Parameter& depth) { assignIfChanged(m_minDepth, depth); }

private:
    static double changed(double stored, double value) { return nearlyEqual(stored, value) ? stored : value; }

    void writeJson(QJsonObject& json) const override;
    bool readJson(const QJsonObject& json, int version) override;

    TextureOp m_op; ///< Holds the settings but for the tool; a calculation runs on a copy.
    Parameter m_startDepth{0.0};
    Parameter m_minDepth{5.0};
    Parameter m_maxDepth{10.0};
    vlTool m_tool;
};
