#pragma once

#include "document/DocumentSettings.h"

#include <QObject>
#include <QPointF>
#include <QStringList>

#include <memory>

class Parameter;
class QSettings;
class ToolDatabase;
class vlTool;
struct PostProcessorInfo;
namespace db {
class Sqlite;
}

/// What outlasts a design: the user's settings and data folders. Lengths are millimetres.
/// It belongs to the interface thread.
class VelmoraApp : public QObject, public DocumentSettings {
    Q_OBJECT

public:
    /// Made on first use.
    static VelmoraApp* instance();
    /// Writes the settings and destroys the object. No window may be left.
    static void shutDown();

    ~VelmoraApp() override;

    // Folders. Those within the data folder end in a slash.

    /// Created when it is missing; empty when the platform has none.
    static QString dataFolder();
    static QString fontsFolder() { return dataFolder() + "/fonts/"; }
    static QString postsFolder() { return dataFolder() + "/posts/"; }
    static QString toolsFolder() { return dataFolder() + "/tools/"; }
    static QString libraryFolder() { return dataFolder() + "/library/"; }
    static QString libraryCacheFolder() { return dataFolder() + "/lcache/"; }

    /// The design-art database beside the program, read-only. Never null, but not open when the file is missing.
    static std::shared_ptr<db::Sqlite> openLibraryDatabase();

    /// "settings.ini" in the data folder, for keys that only one command knows.
    QSettings& settings() const { return *m_settings; }

    // What a new design starts from

    LastUsedValues lastUsedValues() const override;
    bool gridEnabled() const;
    void setGridEnabled(bool enabled);
    double gridSpacingMM() const;
    void setGridSpacingMM(double spacing) override;
    double gridSpacingInch() const;
    void setGridSpacingInch(double spacing) override;
    bool lastFileMM() const;
    void setLastFileMM(bool millimetres);
    /// At least 25.
    double lastWidth() const;
    void setLastWidth(double width);
    double lastHeight() const;
    void setLastHeight(double height);
    /// At least 0.1.
    double lastThickness() const;
    void setLastThickness(double thickness);
    QPointF lastZeroXY() const;
    void setLastZero(const QPointF& zero);
    double lastZeroZ() const;
    void setLastZeroZ(double z);
    double retractHeight() const;
    void setRetractHeight(double height);
    int lastModelResolution() const;
    void setLastModelResolution(int preset);
    QString lastMaterial() const;
    void setLastMaterial(const QString& material);
    QString lastMachine() const;
    void setLastMachine(const QString& machine);
    /// The first word of lastMachine(), unless one is stored.
    QString lastMachineType() const;
    /// The materials that a job can choose from; there are none at present.
    QStringList getAllMaterials() const { return {}; }

    // Where file dialogs start. lastFolder() is a folder; the others may name a file.

    QString lastFolder() const;
    void setLastFolder(const QString& folder);
    QString lastImportFolder() const;
    void setLastImportFolder(const QString& path);
    QString lastOutputFolder() const;
    void setLastOutputFolder(const QString& path);
    QString lastImageFolder() const;
    void setLastImageFolder(const QString& path);
    QString lastBackgroundFolder() const;
    void setLastBackgroundFolder(const QString& path);

    // Drawing

    QString lastFont() const;
    void setLastFont(const QString& family);
    double lastRectangleRadius() const;
    void setLastRectangleRadius(double radius);

    // Machining

    /// The built-in libraries, then the user's, as they were when this object was made.
    ToolDatabase& toolDatabase() const { return *m_toolDatabase; }
    /// A read-only 1/8-inch end mill and a read-only 60-degree V-bit, each with a fresh uuid.
    static vlTool defaultTool();
    static vlTool defaultVeeTool();
    /// The defaults until a tool has been used.
    vlTool lastTool() const;
    vlTool lastVeeTool() const;
    /// A V-bit becomes the last vee tool, any other the last tool.
    void setLastTool(const vlTool& tool);
    Parameter lastCutDepth() const;
    void setLastCutDepth(const Parameter& depth);
    /// The user's definitions, then the built-in ones.
    static QList<PostProcessorInfo> postProcessorList();
    /// The path of its definition; empty when none has been chosen.
    QString lastPostProcessor() const;
    void setLastPostProcessor(const QString& path);
    bool lastPostProcessorMetric() const;
    void setLastPostProcessorMetric(bool metric);
    /// The filters of the tool database.
    void lastFilter(QString& machine, QString& material) const;
    void setLastFilter(const QString& machine, const QString& material);
    bool highResolutionSimulation() const;
    void setHighResolutionSimulation(bool high);

    /// Newest first.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);

signals:
    void lastFolderChanged();

private:
    VelmoraApp();

    double number(const char* key, double fallback) const;
    bool flag(const char* key, bool fallback) const;
    QString text(const char* key, const QString& fallback = {}) const;
    void store(const char* key, const QVariant& value);
    void storeFolder(const char* key, const QString& path);

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<ToolDatabase> m_toolDatabase;
};
