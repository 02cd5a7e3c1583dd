/*
 * Keeps the user's settings in one INI file behind typed accessors, and loads the tool libraries
 * and library fonts when the single instance is first asked for. Reads supply a default for a
 * missing key, and the stock sizes are held to a minimum both on reading and on writing. A getter
 * and its setter are tied only by the spelling of their key, so renaming a key in one place loses
 * the value, and renaming it in both abandons what users have stored.
 */
#include "app/VelmoraApp.h"

#include "cad2d/Parameter.h"
#include "files/Sqlite.h"
#include "libraries/LibraryFonts.h"
#include "libraries/ToolDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SmallestStockSide = 25.0;
constexpr double ThinnestStock = 0.1;
// A quarter of an inch, in millimetres.
constexpr double FirstRectangleRadius = 6.35;

// Default-constructed, so the first-run values are stated once, in LastUsedValues, and the getters
// borrow them from here.
const LastUsedValues FirstRun;

// Not a smart pointer: it must not be destroyed after Qt itself has gone.
VelmoraApp* theInstance = nullptr;

} // namespace

// A call after shutDown() would build a new object and read everything again, so nothing that runs
// later may ask for it.
VelmoraApp* VelmoraApp::instance()
{
    if (!theInstance)
        theInstance = new VelmoraApp;
    return theInstance;
}

void VelmoraApp::shutDown()
{
    // The pointer is cleared before the destructor runs, so theInstance never refers to a
    // half-destroyed object.
    delete std::exchange(theInstance, nullptr);
}

VelmoraApp::VelmoraApp()
{
    m_settings = std::make_unique<QSettings>(QDir(dataFolder()).filePath("settings.ini"), QSettings::IniFormat);
    // Without a data folder, toolsFolder() would be "/tools/", a folder at the root of the drive,
    // which must not be created.
    if (!dataFolder().isEmpty())
        QDir().mkpath(toolsFolder());
    m_toolDatabase = std::make_unique<ToolDatabase>();
    m_toolDatabase->load({BuiltinToolsFolder, toolsFolder()});
    loadLibraryFonts(*openLibraryDatabase());
}

VelmoraApp::~VelmoraApp() = default;

QString VelmoraApp::dataFolder()
{
    // value(0) gives an empty string when the list is empty, where indexing it would be an error.
    const QString folder = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation).value(0);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

std::shared_ptr<db::Sqlite> VelmoraApp::openLibraryDatabase()
{
    const QString path = QCoreApplication::applicationDirPath() + "/vlpro.db";
    return db::Sqlite::open(path.toStdString(), db::Sqlite::Access::ReadOnly);
}

// Falls back for a missing key as well as for text that isn't a number. The finite check is needed
// because "nan" and "inf" also convert to a double, and would otherwise spread into sizes and
// positions.
double VelmoraApp::number(const char* key, double fallback) const
{
    bool readable = false;
    const double value = m_settings->value(key).toDouble(&readable);
    return readable && std::isfinite(value) ? value : fallback;
}

bool VelmoraApp::flag(const char* key, bool fallback) const
{
    // The INI file gives the value back as text: an empty string, "0" and "false" read as false,
    // any other text as true.
    return m_settings->value(key, fallback).toBool();
}

// The fallback stands in for a missing key only; a stored empty string comes back empty.
QString VelmoraApp::text(const char* key, const QString& fallback) const
{
    return m_settings->value(key, fallback).toString();
}

void VelmoraApp::store(const char* key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

// Stores before it signals, so that a listener which reads the folder back gets the new one. The
// signal comes even when the path is unchanged.
void VelmoraApp::storeFolder(const char* key, const QString& path)
{
    store(key, path);
    emit lastFolderChanged();
}

// Goes through the getters, so the snapshot has their defaults and minimums: a stored width of 10
// arrives as 25. The fields must stay in the order in which LastUsedValues declares them, as the
// language demands of designated initializers.
LastUsedValues VelmoraApp::lastUsedValues() const
{
    return {
        .lastFileMM = lastFileMM(),
        .lastMaterial = lastMaterial(),
        .lastMachine = lastMachine(),
        .lastMachineType = lastMachineType(),
        .lastWidth = lastWidth(),
        .lastHeight = lastHeight(),
        .lastThickness = lastThickness(),
        .lastModelResolution = lastModelResolution(),
        .lastZeroXY = lastZeroXY(),
        .lastZeroZ = lastZeroZ(),
        .retractHeight = retractHeight(),
        .gridEnabled = gridEnabled(),
        .gridSpacingMM = gridSpacingMM(),
        .gridSpacingInch = gridSpacingInch(),
    };
}

bool VelmoraApp::gridEnabled() const
{
    return flag("gridEnabled", FirstRun.gridEnabled);
}

void VelmoraApp::setGridEnabled(bool enabled)
{
    store("gridEnabled", enabled);
}

double VelmoraApp::gridSpacingMM() const
{
    return number("gridSpacingMM", FirstRun.gridSpacingMM);
}

void VelmoraApp::setGridSpacingMM(double spacing)
{
    store("gridSpacingMM", spacing);
}

double VelmoraApp::gridSpacingInch() const
{
    return number("gridSpacingInch", FirstRun.gridSpacingInch);
}

void VelmoraApp::setGridSpacingInch(double spacing)
{
    store("gridSpacingInch", spacing);
}

bool VelmoraApp::lastFileMM() const
{
    return flag("lastFileMM", FirstRun.lastFileMM);
}

void VelmoraApp::setLastFileMM(bool millimetres)
{
    store("lastFileMM", millimetres);
}

double VelmoraApp::lastWidth() const
{
    // Clamped here as well as in the setter, since the settings file can be edited by hand.
    return std::max(number("lastWidth", FirstRun.lastWidth), SmallestStockSide);
}

void VelmoraApp::setLastWidth(double width)
{
    store("lastWidth", std::max(width, SmallestStockSide));
}

double VelmoraApp::lastHeight() const
{
    return std::max(number("lastHeight", FirstRun.lastHeight), SmallestStockSide);
}

void VelmoraApp::setLastHeight(double height)
{
    store("lastHeight", std::max(height, SmallestStockSide));
}

double VelmoraApp::lastThickness() const
{
    return std::max(number("lastThickness", FirstRun.lastThickness), ThinnestStock);
}

void VelmoraApp::setLastThickness(double thickness)
{
    store("lastThickness", std::max(thickness, ThinnestStock));
}

QPointF VelmoraApp::lastZeroXY() const
{
    // Each coordinate falls back to 0 by itself, so one unreadable key doesn't lose the other.
    return {number("lastZeroX", 0.0), number("lastZeroY", 0.0)};
}

void VelmoraApp::setLastZero(const QPointF& zero)
{
    store("lastZeroX", zero.x());
    store("lastZeroY", zero.y());
}

double VelmoraApp::lastZeroZ() const
{
    return number("lastZeroZ", FirstRun.lastZeroZ);
}

void VelmoraApp::setLastZeroZ(double z)
{
    store("lastZeroZ", z);
}

double VelmoraApp::retractHeight() const
{
    return number("retractHeight", FirstRun.retractHeight);
}

void VelmoraApp::setRetractHeight(double height)
{
    store("retractHeight", height);
}

int VelmoraApp::lastModelResolution() const
{
    return m_settings->value("lastModelResolution", FirstRun.lastModelResolution).toInt();
}

void VelmoraApp::setLastModelResolution(int preset)
{
    store("lastModelResolution", preset);
}

QString VelmoraApp::lastMaterial() const
{
    return text("lastMaterial");
}

void VelmoraApp::setLastMaterial(const QString& material)
{
    store("lastMaterial", material);
}

QString VelmoraApp::lastMachine() const
{
    return text("lastMachine");
}

void VelmoraApp::setLastMachine(const QString& machine)
{
    store("lastMachine", machine);
}

QString VelmoraApp::lastMachineType() const
{
    const QString stored = text("lastMachineType");
    // With no type stored, a last machine of "Router XL 3" gives "Router"; with no machine either,
    // the result is empty.
    return stored.isEmpty() ? lastMachine().section(' ', 0, 0) : stored;
}

QString VelmoraApp::lastFolder() const
{
    return text("lastFolder");
}

void VelmoraApp::setLastFolder(const QString& folder)
{
    storeFolder("lastFolder", folder);
}

QString VelmoraApp::lastImportFolder() const
{
    return text("lastImportFolder");
}

void VelmoraApp::setLastImportFolder(const QString& path)
{
    storeFolder("lastImportFolder", path);
}

QString VelmoraApp::lastOutputFolder() const
{
    return text("lastOutputFolder");
}

void VelmoraApp::setLastOutputFolder(const QString& path)
{
    storeFolder("lastOutputFolder", path);
}

QString VelmoraApp::lastImageFolder() const
{
    return text("lastImageFolder");
}

void VelmoraApp::setLastImageFolder(const QString& path)
{
    // Goes to store() directly, so unlike the design, import and output folders this one doesn't
    // emit lastFolderChanged().
    store("lastImageFolder", path);
}

QString VelmoraApp::lastBackgroundFolder() const
{
    return text("lastBackgroundFolder");
}

void VelmoraApp::setLastBackgroundFolder(const QString& path)
{
    store("lastBackgroundFolder", path);
}

QString VelmoraApp::lastFont() const
{
    return text("lastFont", "Helvetica");
}

void VelmoraApp::setLastFont(const QString& family)
{
    store("lastFont", family);
}

double VelmoraApp::lastRectangleRadius() const
{
    return number("lastRectangleRadius", FirstRectangleRadius);
}

void VelmoraApp::setLastRectangleRadius(double radius)
{
    store("lastRectangleRadius", radius);
}

// Kept as the parameter's text rather than as a number, so that the constructor reads back just
// what getString() gave. The first-run depth of 2.54 mm is a tenth of an inch.
Parameter VelmoraApp::lastCutDepth() const
{
    return Parameter(text("lastCutDepth", "2.54").toStdString());
}

void VelmoraApp::setLastCutDepth(const Parameter& depth)
{
    store("lastCutDepth", QString::fromStdString(depth.getString()));
}

QString VelmoraApp::lastPostProcessor() const
{
    return text("lastPostProcessor");
}

void VelmoraApp::setLastPostProcessor(const QString& path)
{
    store("lastPostProcessor", path);
}

bool VelmoraApp::lastPostProcessorMetric() const
{
    return flag("lastPostProcessorMetric", true);
}

void VelmoraApp::setLastPostProcessorMetric(bool metric)
{
    store("lastPostProcessorMetric", metric);
}

void VelmoraApp::lastFilter(QString& machine, QString& material) const
{
    // The small m is part of the stored key, and setLastFilter() writes it the same way.
    machine = text("lastFiltermachine");
    material = text("lastFilterMaterial");
}

void VelmoraApp::setLastFilter(const QString& machine, const QString& material)
{
    store("lastFiltermachine", machine);
    store("lastFilterMaterial", material);
}

bool VelmoraApp::highResolutionSimulation() const
{
    return flag("highResolutionSimulation", true);
}

void VelmoraApp::setHighResolutionSimulation(bool high)
{
    store("highResolutionSimulation", high);
}

QStringList VelmoraApp::recentFiles() const
{
    return m_settings->value("recentFiles").toStringList();
}

void VelmoraApp::setRecentFiles(const QStringList& paths)
{
    store("recentFiles", paths);
}
