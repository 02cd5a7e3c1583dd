#pragma once

#include "toolpaths/IToolpath.h"

/// The settings of an engraving. Lengths are millimetres, angles degrees; the signs of the depths do not count.
struct EngraveParameters {
    enum class FillType { Linear = 0, Crosshatch = 1, VerticalMirror = 2 };

    vlTool tool;
    ToolSpeeds speeds;
    double startDepth = 0.0;
    double cutDepth = 1.27; ///< Below the start depth, or below the relief when projecting.
    double fillStepover = 0.254;
    FillType fillType = FillType::Linear;
    double angle = 45.0;  ///< Of the fill lines.
    bool bothWays = true; ///< Paths may be reordered and reversed to shorten the travel.
    bool fillEnable = true;
    bool projectToolpath = false;
    double projectionTolerance = 0.025; ///< Neither stored nor compared.

    // Only stored: an engraving always follows each vector exactly once.
    bool outlineEnable = true;
    int numOutlinePaths = 0;
    double outlineStepover = 0.254;

    /// Lengths and angles may differ by rounding.
    bool operator==(const EngraveParameters& other) const;
};

/// Runs the tool along the vectors themselves and may hatch the closed ones, at one depth or laid onto the relief.
class EngraveToolpath : public IToolpath {
public:
    EngraveToolpath(ToolpathDocument* document, const QString& uuid);
    EngraveToolpath(const EngraveToolpath& other, const QString& uuid);
    static std::shared_ptr<EngraveToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "engrave"; }
    const char* typeDisplayName() const override { return "Engraving Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;
    vlTool tool() const override { return m_settings.tool; }
    bool usesModel() const override { return m_settings.projectToolpath; }

    EngraveParameters parameters() const { return m_settings; }
    void setParameters(const EngraveParameters& parameters);

private:
    void writeJson(QJsonObject& json) const override;
    bool readJson(const QJsonObject& json, int version) override;

    EngraveParameters m_settings;
};
