/*
 * Reads a CSV file into a list of tools, writes it back, and translates between file names and the
 * name, machines and material of a library. load() takes these first from the file name and then
 * lets the rows add to them or override them. Tools get the read-only state of their library as
 * they are added.
 */
#include "libraries/ToolLibrary2.h"

#include "libraries/ToolCsv.h"
#include "toolpaths/vlTool.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ToolLibrary2::ToolLibrary2(QString folder, QString fileName) : fileName(std::move(fileName)), folder(std::move(folder))
{
    parseFileName();
}

bool ToolLibrary2::load(const QString& file)
{
    name.clear();
    machines.clear();
    material.clear();
    // A path that begins with ':' lies in Qt's resources, which cannot be written.
    readOnly = folder.startsWith(':');

    QFile source(folder + file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    std::string text = source.readAll().toStdString();
    if (source.error() != QFile::NoError)
        return false;
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());

    fileName = file;
    name = QFileInfo(file).completeBaseName();
    parseFileName();

    const std::vector<CsvRecord> records = splitCsv(text);
    // Record 0 is the header. An empty file has no records, so the loop does not run and the
    // library loads without tools.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (const ToolCsvRow row(records.front(), records[i]); row.holdsTool())
            addRow(row);
    }
    return true;
}

void ToolLibrary2::addRow(const ToolCsvRow& row)
{
    // A material in a row replaces the one from the file name, so the last row that has one
    // decides. Machines are added up instead.
    if (const QString rowMaterial = row.text("material"); !rowMaterial.isEmpty())
        material = rowMaterial;
    for (const QString& entry : row.text("machine").split(',')) {
        const QString machine = entry.trimmed();
        if (!machine.isEmpty() && !machines.contains(machine))
            machines.append(machine);
    }
    tools.append(row.toTool());
    tools.last()->setReadOnly(readOnly);
}

bool ToolLibrary2::save() const
{
    if (fileName.isEmpty())
        return false;
    QString text = toolCsvLine(nullptr) + '\n';
    for (const auto& tool : tools)
        text += toolCsvLine(tool.get()) + '\n';

    const QByteArray bytes = text.toUtf8();
    QSaveFile file(folder + fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

void ToolLibrary2::parseFileName()
{
    machines.clear();
    // "Mill+A+B+Oak.csv" gives the name Mill, the material Oak and the machines B, A: the middle
    // parts are taken in reverse, so displayName() shows "Mill-B-Oak". With fewer than three
    // parts, name and material stay as they were.
    QStringList parts = QString(fileName).remove(".csv", Qt::CaseInsensitive).split('+');
    if (parts.size() < 3)
        return;
    name = parts.takeFirst();
    material = parts.takeLast();
    machines = QStringList(parts.crbegin(), parts.crend());
}

QString ToolLibrary2::displayName() const
{
    QString text = name;
    if (!machines.isEmpty())
        text += '-' + machines.first();
    if (!material.isEmpty())
        text += '-' + material;
    return text;
}

void ToolLibrary2::makeWritable()
{
    readOnly = false;
    for (const auto& tool : std::as_const(tools))
        tool->setReadOnly(false);
}

QString toolLibraryFileName(const QString& name, const QString& machine, const QString& material)
{
    // A '+' within a part would add a separator and shift the others when the name is split again.
    const auto part = [](const QString& text) { return text.trimmed().replace('+', ' '); };
    return part(name) + '+' + part(machine) + '+' + part(material) + ".csv";
}

bool isLoadableLibraryName(const QString& fileName)
{
    const bool hidden = fileName.startsWith('~') || fileName.startsWith('!') || fileName.startsWith('.');
    return !hidden && QFileInfo(fileName).fileName() == fileName && fileName.endsWith("csv", Qt::CaseInsensitive);
}
