#pragma once

#include "output/MachineLinkSettings.h"

#include <QWidget>

class IPCClient;
class QLabel;
class QModelIndex;
class QPushButton;
class TilingBox;
class ToolpathManager;
class ToolpathTreeView;
class VelmoraWindow;

/// The Toolpaths tab: it starts toolpaths, shows their tree, and leads on to the simulation, to a G-code file and to
/// the machine.
class ToolpathPane : public QWidget {
    Q_OBJECT

public:
    explicit ToolpathPane(VelmoraWindow* window, const MachineLinkSettings& linkSettings = {});

    /// The current tile is outlined in the design view only while this tab is the chosen one.
    void setTileMarkersVisible(bool visible);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void connectTree();
    void connectLink();
    void prepareSimulationView();
    ToolpathManager* toolpaths() const;

    void onNewDocument();
    void onDocumentLoaded() { m_isFirstGcodeSave = true; }
    void onToolpathsCalculatingChanged();
    void updateSimulationButton();

    void onTreeDoubleClick(const QModelIndex& index);
    void onTreeMouseEntered(const QModelIndex& index);
    void onTreeMouseExit();
    void onTreeMenu(const QPoint& position);
    void setGroupExpanded(const QModelIndex& index, bool expanded);

    void on_saveGcode_clicked();
    void saveAsGcode();
    QString proposedGcodePath();

    void on_sendToRunvel_clicked();
    void onIpcChanged();
    void onIpcSendError(const QString& message);
    void onIpcFileStatus(const QString& shortFilename, bool success);

    VelmoraWindow* m_window;
    IPCClient* m_link;
    /// The last G-code file then belongs to another design, so its name is not proposed.
    bool m_isFirstGcodeSave = false;

    TilingBox* m_tiling;
    ToolpathTreeView* m_tree;
    QPushButton* m_simulationButton;
    QLabel* m_calculatingLabel;
    QPushButton* m_saveButton;
    QPushButton* m_sendButton;
};
