#pragma once

#include <QWidget>

struct Layer;

/// A row that only shows a layer: its colour, whether it is visible and locked, and its name.
class LayerSelectionWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int SwatchSize = 15;

    explicit LayerSelectionWidget(const Layer& layer, QWidget* parent = nullptr);

    /// Characters of the icon font.
    static QChar visibilityGlyph(bool visible) { return QChar(visible ? 0xF06E : 0xF070); }
    static QChar lockGlyph(bool locked) { return QChar(locked ? 0xF023 : 0xF09C); }
};

/// The palette for a list of layers, whose rows are widgets that keep their dark text when selected.
QPalette withPaleHighlight(QPalette palette);
