#include "toolpaths/ToolpathTypes.h"

#include "cad2d/Uuid.h"
#include "toolpaths/IToolpath.h"

namespace {

constexpr ToolpathTypeEntry kinds[] = {
    {"advanced_vcarve_toolpath", "AdvancedVcarveToolpath", ":/qml/images/cmd-icons/toolpath_vcarve.svg"},
    {"contour", "ContourToolpath", ":/qml/images/cmd-icons/toolpath_contour.svg"},
    {"cutout", "CutoutToolpath", ":/qml/images/cmd-icons/toolpath_cutout.svg"},
    {"drilling_toolpath", "DrillingToolpath", ":/qml/images/cmd-icons/toolpath_drill.svg"},
    {"engrave", "EngraveToolpath", ":/qml/images/cmd-icons/toolpath_drag.svg"},
    {"facing_toolpath", "FacingToolpath", ":/qml/images/cmd-icons/toolpath_face.svg"},
    {"finish_3d_toolpath", "3dFinishToolpath", ":/qml/images/cmd-icons/toolpath_3dfinish.svg"},
    {"keyhole_toolpath", "KeyholeToolpath", ":/qml/images/cmd-icons/toolpath_keyhole.svg"},
    {"pocket_toolpath", "PocketToolpath", ":/qml/images/cmd-icons/toolpath_pocket.svg"},
    {"rough_3d_toolpath", "3dRoughToolpath", ":/qml/images/cmd-icons/toolpath_3drough.svg"},
    {"texture_toolpath", "TextureToolpath", ":/qml/images/cmd-icons/toolpath_texture.svg"},
};

/// Older files hold a simpler V-carving, which the advanced one reads.
QString currentTypeId(const QString& storedTypeId)
{
    return storedTypeId == "vcarve_toolpath" ? "advanced_vcarve_toolpath" : storedTypeId;
}

} // namespace

std::map<std::string, ToolpathTypeEntry> toolpathTypeTable()
{
    std::map<std::string, ToolpathTypeEntry> table;
    for (const ToolpathTypeEntry& kind : kinds)
        table.emplace(kind.typeId, kind);
    return table;
}

const ToolpathTypeEntry* findToolpathType(const QString& typeId)
{
    for (const ToolpathTypeEntry& kind : kinds) {
        if (typeId == QLatin1String(kind.typeId))
            return &kind;
    }
    return nullptr;
}

std::shared_ptr<IToolpath> createToolpath(ToolpathDocument* document, const QString& typeId, const QString& uuid)
{
    const ToolpathTypeEntry* kind = findToolpathType(currentTypeId(typeId));
    return kind && kind->make ? kind->make(document, uuid) : nullptr;
}

std::shared_ptr<IToolpath> toolpathFromJson(ToolpathDocument* document, const QJsonObject& json)
{
    const QString uuid = json["uuid"].toString();
    auto toolpath = createToolpath(document, json["type"].toString(), uuid.isEmpty() ? newUuidString() : uuid);
    if (toolpath)
        toolpath->fromJson(json);
    return toolpath;
}
