// What the rows of the toolpath tree show.

#include "toolpaths/ToolpathModel.h"

#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathTypes.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>

#include <cmath>

namespace {

/// The roles that groups and toolpaths answer alike.
template <typename Item>
QVariant commonData(const Item& item, int role)
{
    switch (role) {
    case Qt::EditRole:
        return false;
    case Qt::FontRole: {
        // Starting from the application's font means that a disabled item differs only by the
        // strikeout.
        QFont font = QGuiApplication::font();
        font.setStrikeOut(!item.isEnabled());
        return font;
    }
    case Qt::UserRole:
    case ToolpathModel::UuidRole:
        return item.uuid();
    // An empty value makes the view use its own default for the role.
    default:
        return {};
    }
}

QIcon iconOf(const IToolpath& toolpath)
{
    const ToolpathTypeEntry* kind = findToolpathType(toolpath.typeId());
    // A type that isn't registered gets the pocket icon.
    return QIcon(kind ? kind->iconPath : ":/qml/images/toolpath_pocket.png");
}

} // namespace

QVariant ToolpathModel::data(const QModelIndex& index, int role) const
{
    // Groups are tried first. An invalid index carries a null pointer, matches neither a group nor
    // a toolpath, and ends as an empty value.
    if (const ToolpathGroupPtr group = findGroup(index.constInternalPointer()))
        return role == Qt::DisplayRole ? group->name() : commonData(*group, role);
    const IToolpath* toolpath = toolpathOf(index);
    return toolpath ? toolpathData(toolpath, role) : QVariant();
}

QVariant ToolpathModel::toolpathData(const IToolpath* toolpath, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QString(toolpath->displayName() + " - " + statusText(toolpath));
    case Qt::DecorationRole:
        return iconOf(*toolpath);
    case Qt::ToolTipRole:
        return toolTip(toolpath);
    case Qt::BackgroundRole:
        // The error is that of the last stored result, so a row can stay yellow while a new run is
        // going on.
        return QColor(m_manager->resultError(toolpath).failed() ? Qt::yellow : Qt::white);
    default:
        return commonData(*toolpath, role);
    }
}

QString ToolpathModel::statusText(const IToolpath* toolpath) const
{
    // This comes first because the machine time is still that of the earlier run. A fraction of
    // 0.256 shows as "Calculating 25.6%".
    if (m_manager->isCalculating(toolpath))
        return QString("Calculating %1%").arg(100.0 * m_manager->progress(toolpath), 0, 'f', 1);

    const double minutes = m_manager->machineTime(toolpath);
    if (minutes <= 0.0)
        return "EMPTY TOOLPATH";
    if (minutes < 2.0)
        return "Under 2 minutes";
    // The time is rounded down, as formatting without decimals would round to nearest: 7.8 gives
    // "7 minutes", not 8. The checks above leave 2 as the smallest number here.
    return QString("%1 minutes").arg(std::floor(minutes), 0, 'f', 0);
}

QString ToolpathModel::toolTip(const IToolpath* toolpath) const
{
    // A failed result replaces the whole tip, so the tool and status are shown only without an
    // error.
    if (const auto error = m_manager->resultError(toolpath); error.failed())
        return "Error: " + QString::fromStdString(error.message);
    return toolpath->displayName() + "\nTool: " + toolpath->tool().displayName() + '\n' + statusText(toolpath);
}

QVariant ToolpathModel::headerData(int, Qt::Orientation orientation, int role) const
{
    // The section is ignored, as there is just one column. Vertical headers and other roles get an
    // empty value.
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant("Header") : QVariant();
}
