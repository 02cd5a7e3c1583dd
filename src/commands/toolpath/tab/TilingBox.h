#pragma once

#include <QGroupBox>

#include <memory>
#include <vector>

class QComboBox;
class TempItem;
class VelmoraWindow;

/// Switches tiling on and off, chooses the tile to machine, and outlines that tile in the design view.
class TilingBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TilingBox(VelmoraWindow* window);

    void setMarkersVisible(bool visible);

private:
    void onTilingChanged();
    void listTiles();
    void markCurrentTile();
    void on_tiling_clicked();
    void on_currentTile_activated(int row);

    VelmoraWindow* m_window;
    QComboBox* m_currentTile;
    std::vector<std::shared_ptr<TempItem>> m_markers;
    bool m_markersVisible = false;
};
