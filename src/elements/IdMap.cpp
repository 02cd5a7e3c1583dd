/*
 * Translates ids through a map that grows with each new one.
 */
#include "elements/IdMap.h"

#include "cad2d/Uuid.h"

QString remapId(IdMap& map, const QString& id)
{
    if (id.isEmpty())
        return id;
    // QHash::operator[] inserts an empty string for an unknown id; assigning through the reference
    // stores the new id in the map.
    QString& translation = map[id];
    if (translation.isEmpty())
        translation = newUuidString();
    return translation;
}

QList<QString> remapIds(IdMap& map, QList<QString> ids)
{
    for (QString& id : ids)
        id = remapId(map, id);
    return ids;
}
