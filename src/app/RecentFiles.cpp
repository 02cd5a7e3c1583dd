/*
 * Keeps up to five paths in the application's settings and mirrors them in a menu. add() puts a
 * path first, stores the list and rebuilds the menu, whose actions emit chosen() with the stored
 * path.
 */
#include "app/RecentFiles.h"

#include "app/VelmoraApp.h"
#include "forms/Widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

constexpr int MostFiles = 5;

} // namespace

RecentFiles::RecentFiles(QWidget* menuParent) : m_menu(named<QMenu>("recentFilesMenu", tr("Open &Recent"), menuParent))
{
    m_menu->setToolTipsVisible(true);
    rebuildMenu();
}

void RecentFiles::add(const QString& path)
{
    VelmoraApp* app = VelmoraApp::instance();
    // Reads in what other processes have stored, so that their entries are not lost below.
    app->settings().sync();
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QStringList paths = app->recentFiles();
    // A listed file moves up instead of appearing twice: adding B to A, B, C gives B, A, C.
    paths.removeAll(fullPath);
    paths.prepend(fullPath);
    app->setRecentFiles(paths.mid(0, MostFiles));
    rebuildMenu();
}

void RecentFiles::rebuildMenu()
{
    // Opening a recent file gets here from within its own action.
    for (QAction* action : m_menu->actions()) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    for (const QString& path : VelmoraApp::instance()->recentFiles().mid(0, MostFiles)) {
        // A single ampersand would be taken as a shortcut mark and not shown.
        QAction* action = m_menu->addAction(QFileInfo(path).fileName().replace('&', "&&"));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    m_menu->setEnabled(!m_menu->isEmpty());
}
