/*
 * Derives a drawing's name and category from its path alone, without touching the disk.
 */
#include "libraries/LibraryObject.h"

#include <QStringList>

bool objectFromPath(const QString& root, const QString& path, LibraryObject& object)
{
    const QLatin1String suffix(".svg");
    if (!path.endsWith(suffix, Qt::CaseInsensitive) || path.size() < root.size())
        return false;

    QString relative = path.chopped(suffix.size());
    if (relative.startsWith(root))
        relative.remove(0, root.size());
    // With the root "/lib", "/lib/stars/star.svg" has become "/stars/star", which splits into "",
    // "stars" and "star".
    QStringList parts = relative.replace('\\', '/').split('/');

    object.name = parts.takeLast();
    object.category = parts.isEmpty() ? QString() : parts.last();
    object.source = path;
    return true;
}
