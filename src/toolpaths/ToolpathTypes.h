#pragma once

// The kinds of toolpath, by the type id that files store.

#include <QJsonObject>
#include <QString>

#include <map>
#include <memory>
#include <string>

class IToolpath;
class ToolpathDocument;

/// One kind of toolpath.
struct ToolpathTypeEntry {
    using Maker = std::shared_ptr<IToolpath> (*)(ToolpathDocument* document, const QString& uuid);

    const char* typeId = "";
    /// The command that creates and edits toolpaths of the kind.
    const char* commandName = "";
    const char* iconPath = "";
    Maker make = nullptr;
};

std::map<std::string, ToolpathTypeEntry> toolpathTypeTable();
/// Null when there is no such kind.
const ToolpathTypeEntry* findToolpathType(const QString& typeId);

/// A new toolpath of that kind with its default settings; null when there is no such kind.
std::shared_ptr<IToolpath> createToolpath(ToolpathDocument* document, const QString& typeId, const QString& uuid);
/// The toolpath that a stored object describes, under a fresh uuid if it has none; null when its kind is unknown or
/// the object cannot be read.
std::shared_ptr<IToolpath> toolpathFromJson(ToolpathDocument* document, const QJsonObject& json);
