#pragma once

#include "libraries/ToolLibrary2.h"

inline constexpr char BuiltinToolsFolder[] = ":/r/resources/tools/";

/// All tool libraries, in the order in which they were loaded or made.
class ToolDatabase : public QList<std::shared_ptr<ToolLibrary2>> {
public:
    virtual ~ToolDatabase() = default;

    QList<std::shared_ptr<ToolLibrary2>>& libraries() { return *this; }
    const QList<std::shared_ptr<ToolLibrary2>>& libraries() const { return *this; }

    /// Replaces the content by the libraries in `folders`. What cannot be read is passed over.
    void load(const QStringList& folders);
    /// Sets the file aside under a name that is never loaded. False, with the library still in place, when that fails.
    [[nodiscard]] bool removeLibrary(std::shared_ptr<ToolLibrary2> library);
    /// The library that holds this very object, and so has to be saved when it is edited; null when none does.
    std::shared_ptr<ToolLibrary2> libraryOf(const vlTool* tool) const;

    /// The names met while loading, in order of first appearance.
    QStringList materials;
    QStringList machines;
};
