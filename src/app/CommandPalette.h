#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

/// Finds a command by any part of its name.
class CommandPalette : public QDialog {
    Q_OBJECT

public:
    CommandPalette(QWidget* parent, QStringList commandNames);

    QString chosenCommand() const;

    /// Does nothing while no name matches.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMatches(const QString& typed);

    QStringList m_names;
    QLineEdit* m_filter;
    QListWidget* m_list;
};
