#pragma once

#include "commands/framework/CadCommandEx.h"

/// The steps that the commands which bring a drawing from a file have in common.
class ImportCommand : public CadCommandEx {
    Q_OBJECT

protected:
    ImportCommand() : CadCommandEx(Mode::Modal) {}

    static QString dxfFilter();
    static Result noFileName();

    /// Asks, starting at the latest import. Empty when cancelled.
    QString askForFile(const QString& filter) const;
    /// The first parameter; without one, it asks.
    QString fileToImport(const CadCommandContext& context, const QString& filter) const;
    /// Fits the view, and warns when the imported vectors, which are the selection, include open ones.
    void presentImport() const;
};
