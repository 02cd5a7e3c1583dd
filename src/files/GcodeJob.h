#pragma once

#include "document/DocumentValues.h"
#include "toolpaths/ToolpathResult.h"

#include <QStringList>

#include <map>

class CADDoc;
class COutput;
class PostProcessor;

namespace kr {
class progress;
}

/// All that a program is made from, taken from a document in one go. It can be written on any thread, and a
/// recalculation that starts meanwhile cannot take a toolpath out of it.
class GcodeJob {
public:
    /// Whether the current tile is moved down to the program's zero, as it lies on the machine.
    enum class TileOffset { Apply, Ignore };

    explicit GcodeJob(CADDoc& document);

    /// Starts a program: tells the post the stock, the units and the clearance, and lets it write its header.
    void open(PostProcessor& post) const;
    /// False when cancelled.
    bool write(COutput& output, TileOffset offset, const std::shared_ptr<kr::progress>& progress) const;

    /// Names each enabled toolpath that has no moves to write, with the reason.
    const QStringList& omissions() const { return m_omissions; }

private:
    struct Section {
        QString name;
        ToolpathResultPtr result; ///< null when only the name is written
    };

    double clearance() const { return m_values.retract - m_values.zero_z; }
    Point origin(TileOffset offset) const;
    void writeContents(COutput& output) const;

    DocumentValues m_values;
    TileSettings m_tiling;
    int m_tileCount;
    QString m_fileName;
    std::map<int, QString> m_toolLabels;
    std::vector<Section> m_sections;
    QStringList m_omissions;
};
