#pragma once

#include "cad2d/Parameter.h"
#include "toolpaths/IToolpath.h"

/// The settings of a cutout toolpath. Lengths are millimetres, angles degrees.
struct CutoutParameters {
    /// A wide slot is two cuts side by side, which clears the chips from a deep one. Any other code is automatic.
    enum class PathType { Automatic = 0, Normal = 1, Wide = 2 };

    vlTool tool;
    ToolSpeeds speeds;
    double depthPerPass = 0.1;
    Parameter startDepth{0.0};
    double cutDepth = 1.27;      ///< Follows the thickness of the stock.
    Parameter breakThrough{0.0}; ///< How far the cut goes below the stock.
    double tabWidth = 12.7;
    double tabHeight = 6.35;
    bool ignoreTabs = true;
    PathType pathType = PathType::Automatic;
    bool flipInsideOutside = false;

    // Kept for the dialog and the file; the calculation does not read them.
    ToolSpeeds slotSpeeds;
    double slotDepthPerPass = 0.1;
    double extraFactor = 1.5;
    double rampAngle = 0.0;
    bool enableFinishAllowance = false;
    double stockToLeave = 0.0;
    bool enableFinishing = false;
    ToolSpeeds finishSpeeds;
    double finishDepth = 1.0;

    /// Exact; of the two expressions only the texts count.
    bool operator==(const CutoutParameters& other) const;
};

/// Cuts parts free: beside their outlines, through the whole stock, leaving holding tabs if asked to.
class CutoutToolpath : public IToolpath {
public:
    CutoutToolpath(ToolpathDocument* document, const QString& uuid);
    CutoutToolpath(const CutoutToolpath& other, const QString& uuid);

    const char* typeIdLiteral() const override { return "cutout"; }
    const char* typeDisplayName() const override { return "Cutout Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;
    vlTool tool() const override { return m_settings.tool; }
    /// Makes the cut depth follow the thickness of the stock.
    void setExpressionContext(const ExpressionContextConstPtr& context) override;

    CutoutParameters parameters() const { return m_settings; }
    /// Keeps the stored record when the new one differs only by rounding or in its slot speeds.
    void setParameters(const CutoutParameters& parameters);

private:
    void writeJson(QJsonObject& json) const override;
    bool readJson(const QJsonObject& json, int version) override;

    CutoutParameters m_settings;
};

std::shared_ptr<CutoutToolpath> createCutoutToolpath(ToolpathDocument* document, const QString& uuid);
