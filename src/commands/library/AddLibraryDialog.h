#pragma once

#include <QString>

class QWidget;

/// Asks for the name, machine and material of a new tool library, starting from those that are not empty. Returns a
/// file name that is free in the tools folder; empty when the user cancels or accepts entries that will not do.
QString askLibraryFileName(QWidget* parent, const QString& name, const QString& machine, const QString& material);
