/*
 * Builds the group boxes whose buttons queue the command of a toolpath kind. The two public
 * functions hold tables of rows; makeButtonBox lays these out, and setupToolpathButton looks up
 * each kind's icon and command name by its type id. A press sends no uuid, only the state of the
 * Shift key, so the command makes a new toolpath.
 */
#include "commands/toolpath/tab/ToolpathKindButtons.h"

#include "app/VelmoraWindow.h"
#include "forms/Widgets.h"
#include "toolpaths/ToolpathTypes.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int ButtonSpacing = 15;
constexpr int BoxMargin = 6;

// objectName names the widget, while typeId is the key for findToolpathType. They often differ, as
// in "pocket" and "pocket_toolpath", so one cannot stand in for the other.
struct KindButton {
    const char* objectName;
    const char* typeId;
    QString toolTip;
};

using ButtonRow = std::vector<KindButton>;

QPushButton* setupToolpathButton(VelmoraWindow* window, const KindButton& entry)
{
    // The type id has to be in the type table, since the entry is dereferenced just below. The
    // press handler keeps the pointer too, so the entry has to live as long as the button.
    const ToolpathTypeEntry* kind = findToolpathType(entry.typeId);
    Q_ASSERT(kind);
    QPushButton* button = makeIconButton(entry.objectName, kind->iconPath, entry.toolTip);
    QObject::connect(button, &QPushButton::pressed, button, [window, button, kind] {
        // Read at the press and sent along, because the command is queued and the key may be up
        // again by the time it runs.
        const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
        window->enqueueCommand(CadCommandContext{kind->commandName, {}, {{"shift", shift ? "1" : "0"}}});
        // The zero delay puts this off until control is back in the event loop, after the press
        // has been handled. With the button as context, the call is dropped if the button is
        // destroyed first.
        QTimer::singleShot(0, button, [button] { clearStaleButtonState(button); });
    });
    return button;
}

QGroupBox* makeButtonBox(VelmoraWindow* window, const QString& objectName, const QString& title,
                         const std::vector<ButtonRow>& rows)
{
    auto* box = named<QGroupBox>(objectName, title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin);
    for (const ButtonRow& entries : rows) {
        auto* row = new QHBoxLayout;
        row->setSpacing(ButtonSpacing);
        for (const KindButton& entry : entries)
            row->addWidget(setupToolpathButton(window, entry));
        // Takes up the spare width, so that rows with fewer buttons keep them at the left.
        row->addStretch();
        layout->addLayout(row);
    }
    return box;
}

} // namespace

QGroupBox* make2dToolpathButtons(VelmoraWindow* window)
{
    const ButtonRow outlines{{"cutout", "cutout", QObject::tr("Cutout")},
                             {"contour", "contour", QObject::tr("Contour")},
                             {"pocket", "pocket_toolpath", QObject::tr("Pocket")},
                             {"advancedVcarve", "advanced_vcarve_toolpath", QObject::tr("V-carve")}};
    const ButtonRow features{{"drill", "drilling_toolpath", QObject::tr("Drill")},
                             {"keyhole", "keyhole_toolpath", QObject::tr("Keyhole")},
                             {"texture", "texture_toolpath", QObject::tr("Texture")}};
    const ButtonRow surfaces{{"engrave", "engrave", QObject::tr("Engrave")},
                             {"face", "facing_toolpath", QObject::tr("Face")}};
    return makeButtonBox(window, "groupBox", QObject::tr("2D Toolpaths"), {outlines, features, surfaces});
}

QGroupBox* make3dToolpathButtons(VelmoraWindow* window)
{
    // Both kinds stand in one row; a further inner list passed below would start a second one.
    const ButtonRow relief{{"roughing3d", "rough_3d_toolpath", QObject::tr("3D Rough")},
                           {"finishing3d", "finish_3d_toolpath", QObject::tr("3D Finish")}};
    return makeButtonBox(window, "toolpaths3dGroupBox", QObject::tr("3D Toolpaths"), {relief});
}
