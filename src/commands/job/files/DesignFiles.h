#pragma once

#include <QCoreApplication>

class VelmoraWindow;

/// The window's ways to and from files that are no commands, each with its dialogs and messages.
/// WindowParts says what the window expects of them.
class DesignFiles {
    Q_DECLARE_TR_FUNCTIONS(DesignFiles)

public:
    static bool openFile(VelmoraWindow* window, const QString& path);
    static bool importSvgText(VelmoraWindow* window, const QString& svg);
    static void exportSvg(VelmoraWindow* window);
};
