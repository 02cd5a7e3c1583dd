/*
 * Keeps a check box, a tile list and two outlines in step with the document's tile settings. The
 * user's actions change a copy of the settings and store it in the document; onTilingChanged,
 * connected to the document's signal, then clears the list and markers and builds them again from
 * what is stored. Whether the outlines show is a separate flag that the owner sets and that
 * outlasts each rebuild.
 */
#include "commands/toolpath/tab/TilingBox.h"

#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"
#include "elements/RectangleGeometry.h"
#include "forms/Widgets.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QColor MarkerColor(255, 0, 255);
constexpr int TileListWidth = 100;

/// Tiles are numbered from 1 at the bottom.
QString tileLabel(int number, int count)
{
    const QString label = TilingBox::tr("%1 of %2 ").arg(number).arg(count);
    // With three tiles the labels are "3 of 3 (Top)", "2 of 3" and "1 of 3 (Bottom)". A single
    // tile is both ends at once and gets neither word.
    if (count > 1 && number == 1)
        return label + TilingBox::tr("(Bottom)");
    if (count > 1 && number == count)
        return label + TilingBox::tr("(Top)");
    return label;
}

void storeIfChanged(CADDoc& doc, const TileSettings& tiling)
{
    // The combo's activated signal also comes when the user picks the tile that is already
    // current, and that should not count as a change.
    if (tiling != doc.tileSettings())
        doc.setTileSettings(tiling);
}

} // namespace

TilingBox::TilingBox(VelmoraWindow* window)
    : QGroupBox(tr("Toolpath Tiling")), m_window(window), m_currentTile(named<QComboBox>("currentTile"))
{
    setObjectName("tiling");
    setCheckable(true);
    m_currentTile->setMinimumWidth(TileListWidth);
    auto* setup = named<QPushButton>("setupTile", tr("Setup"));

    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel(tr("Current Tile")), 1);
    row->addWidget(m_currentTile, 3);
    row->addWidget(setup, 1);

    // The clicked and activated signals come from the user only, not from setChecked or
    // setCurrentIndex. onTilingChanged can therefore refill the widgets without setting off the
    // handlers that store settings.
    connect(this, &QGroupBox::clicked, this, &TilingBox::on_tiling_clicked);
    connect(m_currentTile, &QComboBox::activated, this, &TilingBox::on_currentTile_activated);
    connect(setup, &QPushButton::clicked, window, [window] { window->enqueueCommand("TileSetup"); });
    connect(window->document(), &CADDoc::tileSettingsChanged, this, &TilingBox::onTilingChanged);
    onTilingChanged();
}

void TilingBox::setMarkersVisible(bool visible)
{
    // Remembered for outlines that do not exist yet: markCurrentTile applies it to each new pair.
    m_markersVisible = visible;
    for (const auto& marker : m_markers)
        marker->setVisible(visible);
}

void TilingBox::onTilingChanged()
{
    m_currentTile->clear();
    m_markers.clear();
    setChecked(m_window->document()->tileSettings().tiling_enabled);
    if (isChecked()) {
        listTiles();
        markCurrentTile();
    }
}

void TilingBox::listTiles()
{
    // The top tile comes first, as it does on the screen.
    const CADDoc* doc = m_window->document();
    const int count = doc->tileCount();
    for (int number = count; number >= 1; --number)
        m_currentTile->addItem(tileLabel(number, count));
    // The stored index counts from 0 at the bottom, the rows from 0 at the top. With four tiles,
    // index 0 is row 3 and index 3 is row 0.
    m_currentTile->setCurrentIndex(count - 1 - doc->tileSettings().tile_current_index);
}

void TilingBox::markCurrentTile()
{
    const CADDoc* doc = m_window->document();
    const TileSettings tiling = doc->tileSettings();
    // Index 2 with a height of 300 gives a bottom of 600, so the tile reaches from 600 to 900.
    const double bottom = tiling.tile_current_index * tiling.tile_height;
    const auto addOutline = [&](double marginX, double marginY) {
        const auto outline = RectangleGeometry::fromCorners(
            {-marginX, bottom - marginY}, {doc->width() + marginX, bottom + tiling.tile_height + marginY});
        m_markers.push_back(m_window->designView()->addTempItem(outline, MarkerColor));
    };
    addOutline(0.0, 0.0);
    // The second outline adds the margin at the sides and the overlap above and below. For that
    // tile on a design 400 wide, a margin of 5 and an overlap of 10 give corners (-5, 590) and
    // (405, 910).
    addOutline(tiling.tile_margin_x, tiling.tile_overlap_y);
    setMarkersVisible(m_markersVisible);
}

void TilingBox::on_tiling_clicked()
{
    TileSettings tiling = m_window->document()->tileSettings();
    // The box has already switched when clicked arrives, so isChecked is the new state.
    tiling.tiling_enabled = isChecked();
    storeIfChanged(*m_window->document(), tiling);
}

void TilingBox::on_currentTile_activated(int row)
{
    TileSettings tiling = m_window->document()->tileSettings();
    // The reverse of the sum in listTiles: with four tiles, row 0 stores index 3.
    tiling.tile_current_index = m_window->document()->tileCount() - 1 - row;
    storeIfChanged(*m_window->document(), tiling);
}
