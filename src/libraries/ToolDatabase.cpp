/*
 * Keeps the list of tool libraries in step with the files on disk: loading rebuilds it from
 * folders, and removal drops a library together with its file. Loading also gathers the material
 * and machine names that the libraries carry, so those lists tell of the last load only.
 */
#include "libraries/ToolDatabase.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

void remember(QStringList& names, const QString& name)
{
    if (!name.isEmpty() && !names.contains(name))
        names.append(name);
}

} // namespace

void ToolDatabase::load(const QStringList& folders)
{
    clear();
    materials.clear();
    machines.clear();

    for (const QDir folder : folders) {
        for (const QString& entry : folder.entryList(QDir::Files)) {
            auto library = std::make_shared<ToolLibrary2>(folder.canonicalPath() + '/', QString());
            if (!isLoadableLibraryName(entry) || !library->load(entry))
                continue;
            append(library);
            remember(materials, library->material);
            for (const QString& machine : std::as_const(library->machines))
                remember(machines, machine);
        }
    }
}

bool ToolDatabase::removeLibrary(std::shared_ptr<ToolLibrary2> library)
{
    if (!library || library->fileName.isEmpty())
        return false;

    // The copy shares the tool objects but has its own file name, so the '~' changes only where
    // the backup goes.
    ToolLibrary2 aside = *library;
    aside.fileName.prepend('~');
    if (!aside.save())
        return false;

    const QString path = library->folder + library->fileName;
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(aside.folder + aside.fileName);
        return false;
    }
    // save() refuses an empty name, so nobody who still holds the library can write its file back.
    library->fileName.clear();
    removeAll(library);
    return true;
}

std::shared_ptr<ToolLibrary2> ToolDatabase::libraryOf(const vlTool* tool) const
{
    for (const auto& library : libraries()) {
        if (std::ranges::any_of(library->tools, [&](const auto& held) { return held.get() == tool; }))
            return library;
    }
    return nullptr;
}
