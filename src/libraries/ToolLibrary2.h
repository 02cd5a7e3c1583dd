#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ToolCsvRow;
class vlTool;

/// One CSV file of cutting tools, with the feeds that suit them in one material on some machines.
/// Those are told by the file's name: name+machine+material.csv.
class ToolLibrary2 {
public:
    /// An empty, writable library. `folder` ends in a slash.
    ToolLibrary2(QString folder, QString fileName);

    /// Adds the tools of that file in `folder`, and takes its name. False when it cannot be read.
    bool load(const QString& file);
    /// Replaces the file by a complete new one, or leaves it as it was and returns false.
    [[nodiscard]] bool save() const;

    void parseFileName();
    QString displayName() const;
    /// Makes the library and all its tools editable.
    void makeWritable();

    QList<std::shared_ptr<vlTool>> tools;
    QString material;
    QStringList machines;
    QString fileName; ///< empty once the library has been removed
    QString name;
    QString folder;
    bool readOnly = false;

private:
    void addRow(const ToolCsvRow& row);
};

/// The file name of a new library, which splits back into exactly these three.
QString toolLibraryFileName(const QString& name, const QString& machine, const QString& material);

/// Whether a library saved under this name stays in its folder and is found there at the next start.
bool isLoadableLibraryName(const QString& fileName);
