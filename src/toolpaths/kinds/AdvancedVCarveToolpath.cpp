/*
 * Holds the settings of a V-carving and manages the link between its two parts. A part stores no
 * pointer to its partner, only a link id, and finds it by searching the document for another
 * toolpath with the same id. Whatever copies, duplicates or splits a toolpath must therefore
 * decide what happens to that id. Documents in the older form lack it; reading marks such a
 * toolpath as pending until createPocketOp makes the second part.
 */
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"

#include "cad2d/Uuid.h"
#include "foundation/Log.h"
#include "toolpaths/ToolpathDocument.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/kinds/DefaultName.h"

namespace {

constexpr int Version = 1;

} // namespace

AdvancedVCarveToolpath::AdvancedVCarveToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<AdvancedVCarveToolpath>("VCarve %1"));
}

// The copy keeps the link id and type, so it still belongs to the same pair; duplicate() replaces
// the id afterwards. The pending mark is not taken over and starts as false.
AdvancedVCarveToolpath::AdvancedVCarveToolpath(const AdvancedVCarveToolpath& other, const QString& uuid)
    : LinkedToolpath(other, uuid, Version), m_options(other.m_options), m_linkId(other.m_linkId),
      m_linkType(other.m_linkType)
{
}

std::shared_ptr<AdvancedVCarveToolpath> AdvancedVCarveToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<AdvancedVCarveToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> AdvancedVCarveToolpath::clone(const QString& uuid) const
{
    return std::make_shared<AdvancedVCarveToolpath>(*this, uuid);
}

// The prefix is added for display only. name() stays without it, so copying the name to the other
// part does not carry it along.
QString AdvancedVCarveToolpath::displayName() const
{
    switch (m_linkType) {
    case VCarveLinkType::PocketPart:
        return "[POCKET] " + name();
    case VCarveLinkType::VeePart:
        return "[VEE] " + name();
    default:
        return name();
    }
}

vlTool AdvancedVCarveToolpath::tool() const
{
    // Both parts hold the settings of both tools. The common settings are the V-bit's even in the
    // pocket part, which must therefore take its tool from the options.
    return m_linkType == VCarveLinkType::PocketPart ? m_options.pocket.tool : m_settings.tool;
}

std::vector<vlTool> AdvancedVCarveToolpath::tools() const
{
    std::vector<vlTool> all{tool()};
    if (pocketEnabled())
        all.push_back(m_options.pocket.tool);
    return all;
}

void AdvancedVCarveToolpath::setPocketToolSettings(const ToolpathToolSettings& settings)
{
    // The comparison allows for nearly equal numbers, so a tiny change leaves the stored values as
    // they were.
    if (m_options.pocket != settings)
        m_options.pocket = settings;
}

bool AdvancedVCarveToolpath::copySettingsFrom(const AdvancedVCarveToolpath& other)
{
    m_options = other.m_options;
    setName(other.name());
    copySelectionFrom(other);
    setToolSettings(other.m_settings);
    return true;
}

void AdvancedVCarveToolpath::forEachLinkedPartner(const std::function<void(const ToolpathPtr&)>& visit) const
{
    // Unlinked toolpaths all have an empty link id and would otherwise count as partners of one
    // another.
    if (m_linkId.isEmpty() || !document())
        return;
    const ToolpathList toolpaths = document()->toolpathManager()->allToolpaths();
    for (const ToolpathPtr& toolpath : toolpaths) {
        const auto* other = dynamic_cast<const AdvancedVCarveToolpath*>(toolpath.get());
        // Toolpaths are told apart by uuid, not by address: this object may be a working copy
        // whose original is still in the document, and the original must not pass for its partner.
        if (other && other->uuid() != uuid() && other->m_linkId == m_linkId)
            visit(toolpath);
    }
}

ToolpathPtr AdvancedVCarveToolpath::getLinked() const
{
    ToolpathList partners;
    forEachLinkedPartner([&](const ToolpathPtr& partner) { partners.append(partner); });
    // An ambiguous link counts as none. If three toolpaths share an id, each of them finds two
    // partners and gets null.
    return partners.size() == 1 ? partners.first() : nullptr;
}

std::shared_ptr<AdvancedVCarveToolpath> AdvancedVCarveToolpath::createPocketOp()
{
    if (getLinked()) {
        logErrorFmt("AdvancedVCarveToolpath::createPocketOp - {} already has a pocket toolpath",
                    qUtf8Printable(name()));
        return nullptr;
    }
    // The fresh id binds just these two parts; a toolpath still carrying the previous id no longer
    // matches.
    m_linkId = newUuidString();
    m_linkType = VCarveLinkType::VeePart;
    m_pocketPartPending = false;

    auto pocket = create(document(), newUuidString());
    // copySettingsFrom leaves the link alone, so the id and the type have to be set separately on
    // the new part.
    pocket->copySettingsFrom(*this);
    pocket->m_linkId = m_linkId;
    pocket->m_linkType = VCarveLinkType::PocketPart;
    // The pocket part is created even when pocketing is off, but then it is disabled.
    pocket->setEnabled(pocketEnabled());
    return pocket;
}

ToolpathList AdvancedVCarveToolpath::duplicate() const
{
    const auto copyOf = [](const AdvancedVCarveToolpath& part, const QString& linkId) -> ToolpathPtr {
        // The copy constructor brings the old link id along. Without the replacement the copies
        // would join the original pair, and getLinked would find too many partners.
        auto copy = std::make_shared<AdvancedVCarveToolpath>(part, newUuidString());
        copy->m_linkId = linkId;
        return copy;
    };
    if (m_linkType == VCarveLinkType::Unlinked)
        return {copyOf(*this, {})};

    // The cast needs no check, because forEachLinkedPartner visits only toolpaths of this class.
    const auto partner = std::static_pointer_cast<const AdvancedVCarveToolpath>(getLinked());
    if (!partner)
        return {};
    const QString linkId = newUuidString();
    const bool isVeePart = m_linkType == VCarveLinkType::VeePart;
    const ToolpathPtr vee = copyOf(isVeePart ? *this : *partner, linkId);
    const ToolpathPtr pocket = copyOf(isVeePart ? *partner : *this, linkId);
    // The order follows the pocketFirst setting of the part on which duplicate() was called, not
    // that of its partner.
    return pocketFirst() ? ToolpathList{pocket, vee} : ToolpathList{vee, pocket};
}

void AdvancedVCarveToolpath::remapExtraIds(IdMap& map)
{
    // The parts stay partners only if both link ids get the same replacement, so both must be
    // remapped with one map.
    m_linkId = remapId(map, m_linkId);
}

void AdvancedVCarveToolpath::writeExtraJson(QJsonObject& json) const
{
    // Of the pocket settings only these are stored; its depths and tolerance are left out because
    // the V-bit's apply.
    const ToolpathToolSettings& pocket = m_options.pocket;
    json["speeds_pocket"] = speedsToJson(pocket.speeds);
    json["tool_pocket"] = toolToJson(pocket.tool);
    json["stepover_pocket"] = pocket.stepover;
    json["stepdown_pocket"] = pocket.stepdown;
    json["stock_to_leave_pocket"] = pocket.stockToLeave;
    json["pocket_enabled"] = pocketEnabled();
    json["inlay_enabled"] = inlayEnabled();
    json["pocket_first"] = pocketFirst();
    // Written even when empty: readExtraJson takes a missing key, not an empty value, as the sign
    // of the older form.
    json["link_uuid"] = m_linkId;
    json["link_type"] = static_cast<int>(m_linkType);
}

bool AdvancedVCarveToolpath::readExtraJson(const QJsonObject& json, int)
{
    // Unlike the common settings, where a missing length reads as 0, those of the pocket fall back
    // to 1.
    constexpr double missingLength = 1.0;
    ToolpathToolSettings& pocket = m_options.pocket;
    pocket.speeds = speedsFromJson(json["speeds_pocket"].toObject());
    pocket.tool = toolFromJson(json["tool_pocket"].toObject());
    pocket.stepover = json["stepover_pocket"].toDouble(missingLength);
    pocket.stepdown = json["stepdown_pocket"].toDouble(missingLength);
    pocket.stockToLeave = json["stock_to_leave_pocket"].toDouble(missingLength);
    setPocketEnabled(json["pocket_enabled"].toBool());
    // An inlay that was stored with a gap is an older kind, which is no longer cut.
    setInlayEnabled(json["inlay_enabled"].toBool() && !json.contains("inlay_gap"));
    setPocketFirst(json["pocket_first"].toBool(true));

    // An older toolpath with pocketing on becomes a vee part with an empty link id, so it has no
    // partner until createPocketOp gives it one. With pocketing off it becomes unlinked. In the
    // newer form the stored number is the type, and a missing one reads as 0, which is Unlinked.
    m_pocketPartPending = !json.contains("link_uuid");
    m_linkId = json["link_uuid"].toString();
    if (m_pocketPartPending)
        m_linkType = pocketEnabled() ? VCarveLinkType::VeePart : VCarveLinkType::Unlinked;
    else
        m_linkType = static_cast<VCarveLinkType>(json["link_type"].toInt());
    return true;
}
