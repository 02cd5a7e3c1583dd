#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// The new id for each old id of an inserted or pasted set. One map serves layers, elements, groups and toolpaths,
/// so that whatever referred to each other before still does afterwards.
using IdMap = QHash<QString, QString>;

/// The translation of an id; one met for the first time gets a fresh one. The empty id stays empty.
QString remapId(IdMap& map, const QString& id);
QList<QString> remapIds(IdMap& map, QList<QString> ids);
