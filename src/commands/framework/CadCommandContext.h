#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/// A request to run a command.
struct CadCommandContext {
    /// Reaches the command in its registered spelling, however it was asked for.
    QString name;
    QStringList parameters{};
    QMap<QString, QString> arguments{};

    /// A positional parameter as a decimal number; 0 when it is absent or no finite number.
    double number(qsizetype index) const;
    /// A named argument that reads "true", or a whole number other than 0.
    bool flag(const QString& argument) const;
};
