/*
 * Maps the type ids found in documents to the functions that create the toolpaths. One constant
 * array is the source for both the lookup and the table handed out, so a new kind needs just one
 * entry there. Loading goes from toolpathFromJson through createToolpath, which first translates
 * an outdated id, to the maker of the entry, and then lets the new object read its own settings.
 */
#include "toolpaths/ToolpathTypes.h"

#include "cad2d/Uuid.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"
#include "toolpaths/kinds/ContourToolpath.h"
#include "toolpaths/kinds/CutoutToolpath.h"
#include "toolpaths/kinds/DrillingToolpath.h"
#include "toolpaths/kinds/EngraveToolpath.h"
#include "toolpaths/kinds/FacingToolpath.h"
#include "toolpaths/kinds/Finish3DToolpath.h"
#include "toolpaths/kinds/KeyholeToolpath.h"
#include "toolpaths/kinds/PocketToolpath.h"
#include "toolpaths/kinds/Rough3DToolpath.h"
#include "toolpaths/kinds/TextureToolpath.h"

namespace {

// Each creator returns a pointer to its own class, so its address does not fit the Maker type.
// This wrapper has the exact signature and converts the result to the base.
template <auto create>
std::shared_ptr<IToolpath> make(ToolpathDocument* document, const QString& uuid)
{
    return create(document, uuid);
}

// The ids are stored in documents: changing one makes toolpaths saved under it unreadable, unless
// currentTypeId translates the old id. The array lives as long as the program, so pointers to its
// entries stay valid.
constexpr ToolpathTypeEntry kinds[] = {
    {"advanced_vcarve_toolpath", "AdvancedVcarveToolpath", ":/qml/images/cmd-icons/toolpath_vcarve.svg",
     make<AdvancedVCarveToolpath::create>},
    {"contour", "ContourToolpath", ":/qml/images/cmd-icons/toolpath_contour.svg", make<createContourToolpath>},
    {"cutout", "CutoutToolpath", ":/qml/images/cmd-icons/toolpath_cutout.svg", make<createCutoutToolpath>},
    {"drilling_toolpath", "DrillingToolpath", ":/qml/images/cmd-icons/toolpath_drill.svg",
     make<createDrillingToolpath>},
    {"engrave", "EngraveToolpath", ":/qml/images/cmd-icons/toolpath_drag.svg", make<EngraveToolpath::create>},
    {"facing_toolpath", "FacingToolpath", ":/qml/images/cmd-icons/toolpath_face.svg", make<FacingToolpath::create>},
    {"finish_3d_toolpath", "3dFinishToolpath", ":/qml/images/cmd-icons/toolpath_3dfinish.svg",
     make<Finish3DToolpath::create>},
    {"keyhole_toolpath", "KeyholeToolpath", ":/qml/images/cmd-icons/toolpath_keyhole.svg",
     make<KeyholeToolpath::create>},
    {"pocket_toolpath", "PocketToolpath", ":/qml/images/cmd-icons/toolpath_pocket.svg", make<PocketToolpath::create>},
    {"rough_3d_toolpath", "3dRoughToolpath", ":/qml/images/cmd-icons/toolpath_3drough.svg",
     make<Rough3DToolpath::create>},
    {"texture_toolpath", "TextureToolpath", ":/qml/images/cmd-icons/toolpath_texture.svg",
     make<TextureToolpath::create>},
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
    // Should two entries share an id, emplace keeps the first, which is also the one that
    // findToolpathType finds.
    for (const ToolpathTypeEntry& kind : kinds)
        table.emplace(kind.typeId, kind);
    return table;
}

// Matches current ids only. "vcarve_toolpath" gives null here, while createToolpath accepts it
// after translation.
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
    return kind ? kind->make(document, uuid) : nullptr;
}

std::shared_ptr<IToolpath> toolpathFromJson(ToolpathDocument* document, const QJsonObject& json)
{
    const QString uuid = json["uuid"].toString();
    // The uuid has to be settled before creation because the constructor takes it. An object
    // without a type reads as an empty id, for which no kind exists, so the result is null.
    auto toolpath = createToolpath(document, json["type"].toString(), uuid.isEmpty() ? newUuidString() : uuid);
    // The null test must come first, as an unknown kind leaves nothing to call. A toolpath that
    // fails to read is dropped whole and not returned half filled.
    return toolpath && toolpath->fromJson(json) ? toolpath : nullptr;
}
