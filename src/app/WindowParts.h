#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class SimulationView;
class VelmoraWindow;
struct PostProcessorInfo;

/// What the command folders contribute to the window, which cannot include them. The program's set is put together
/// in program/ProgramParts.cpp; a test hands over just what it needs. The window offers nothing that it was not given.
struct WindowParts {
    /// Called while the window is built, when its document and design view exist. The window owns the result.
    using TabFactory = std::function<QWidget*(VelmoraWindow*)>;
    using Action = std::function<void(VelmoraWindow*)>;

    TabFactory designTab{};
    TabFactory modelTab{};
    TabFactory toolpathsTab{};
    /// Called before the tabs are made. The window owns the view's widget.
    std::function<SimulationView*(VelmoraWindow*)> simulationView{};

    /// Replaces the design by a native or SVG file and shows whatever there is to say about it. When it returns false
    /// the design is as it was. The window has asked about unsaved changes, and does the bookkeeping afterwards.
    std::function<bool(VelmoraWindow*, const QString& path)> openFile{};
    /// Adds the drawing to the design as one undo step. False when the text is not SVG.
    std::function<bool(VelmoraWindow*, const QString& svg)> importSvgText{};

    // Menu entries that are no commands, each with its dialogs and messages.

    Action exportSvg{};
    Action showToolDatabase{};

    /// Asks for one of the posts and its units. `current` and the result are positions in the list, or -1 for none.
    std::function<int(QWidget* parent, const QList<PostProcessorInfo>& posts, bool& metric, int current)>
        choosePostProcessor{};
};
