#pragma once

#include "toolpaths/LinkedToolpath.h"

#include <functional>

/// Which work a V-carve toolpath does; the values are those stored in documents.
enum class VCarveLinkType { Unlinked = 0, VeePart = 1, PocketPart = 2 };

/// What both parts of a V-carving know beyond the V-bit's settings.
struct VCarveOptions {
    ToolpathToolSettings pocket; ///< Its depths and tolerance are not used: the V-bit's hold.
    bool pocketEnabled = true;
    bool inlayEnabled = false; ///< Carves the plug of an inlay: the start depth is added to the max depth.
    bool pocketFirst = true;
};

/// Carves closed vectors with a V-bit, as deep as they are wide. Where that would pass the max depth it leaves a flat
/// bottom, which a second tool may clear. The common settings are the V-bit's.
///
/// The two tools are two toolpaths, the vee part and the pocket part, which find each other by a shared link id.
class AdvancedVCarveToolpath : public LinkedToolpath {
public:
    AdvancedVCarveToolpath(ToolpathDocument* document, const QString& uuid);
    AdvancedVCarveToolpath(const AdvancedVCarveToolpath& other, const QString& uuid);
    static std::shared_ptr<AdvancedVCarveToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "advanced_vcarve_toolpath"; }
    const char* typeDisplayName() const override { return "Advanced VCarve Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;
    QString displayName() const override;
    vlTool tool() const override;
    std::vector<vlTool> tools() const override;
    /// Both parts under a new link id, in cutting order; nothing for a part that has lost its partner.
    ToolpathList duplicate() const override;

    bool pocketEnabled() const { return m_options.pocketEnabled; }
    bool inlayEnabled() const { return m_options.inlayEnabled; }
    bool pocketFirst() const { return m_options.pocketFirst; }
    ToolpathToolSettings pocketToolSettings() const { return m_options.pocket; }
    void setPocketEnabled(bool enabled) { m_options.pocketEnabled = enabled; }
    void setInlayEnabled(bool enabled) { m_options.inlayEnabled = enabled; }
    void setPocketFirst(bool first) { m_options.pocketFirst = first; }
    void setPocketToolSettings(const ToolpathToolSettings& settings);
    /// Takes over the name, the vectors and every setting, but not the link. Always true.
    bool copySettingsFrom(const AdvancedVCarveToolpath& other);

    VCarveLinkType linkType() const { return m_linkType; }
    /// The partner in the document; null unless there is exactly one.
    ToolpathPtr getLinked() const override;
    void forEachLinkedPartner(const std::function<void(const ToolpathPtr&)>& visit) const;
    /// Makes this the vee part of a new pair and returns the pocket part; null when there is a partner already.
    /// Call it on a copy(), and store both.
    std::shared_ptr<AdvancedVCarveToolpath> createPocketOp();
    /// It was read in the older form, in which one toolpath did the work of both tools.
    bool needsPocketPart() const { return m_pocketPartPending; }

private:
    void remapExtraIds(IdMap& map) override;
    void writeExtraJson(QJsonObject& json) const override;
    bool readExtraJson(const QJsonObject& json, int version) override;

    bool m_pocketPartPending = false;
    VCarveOptions m_options;
    QString m_linkId;
    VCarveLinkType m_linkType = VCarveLinkType::Unlinked;
};
