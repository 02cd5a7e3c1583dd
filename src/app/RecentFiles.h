#pragma once

#include <QObject>
#include <QString>

class QMenu;

/// The files last opened or saved, and the menu that lists them. The list lives in the settings, where the user's
/// other windows see it too.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    /// `menuParent` owns the menu.
    explicit RecentFiles(QWidget* menuParent);

    QMenu* menu() const { return m_menu; }
    void add(const QString& path);

signals:
    void chosen(const QString& path);

private:
    void rebuildMenu();

    QMenu* m_menu;
};
