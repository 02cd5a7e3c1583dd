#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/// Asks where to save. A name that ends in none of `suffixes` is given the first of them, and the user is asked
/// before that final name replaces a file. Empty when cancelled.
QString askSaveFileName(QWidget* parent, const QString& title, const QString& startPath, const QString& filter,
                        const QStringList& suffixes);
