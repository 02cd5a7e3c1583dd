/*
 * Fills a grid with one swatch for each default layer colour. A click stores the swatch's colour
 * before it accepts the dialog, so the caller can read the choice as soon as exec() returns;
 * Cancel leaves the stored colour at zero.
 */
#include "commands/job/layers/ColorPickerDialog.h"

#include "elements/Layer.h"
#include "forms/ColorArea.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>

namespace {

constexpr int Columns = 4;
constexpr int SwatchSize = 32;

} // namespace

ColorPickerDialog::ColorPickerDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("ColorPickerDialog");
    setWindowTitle(tr("Layer Color"));

    auto* grid = new QGridLayout;
    for (const auto& [name, value] : defaultLayerColors()) {
        const QRgb color = value;
        auto* swatch = named<ColorArea>(name, this, qRed(color), qGreen(color), qBlue(color), SwatchSize);
        // count() is the number of swatches already placed: the sixth finds 5 there and goes to
        // row 1, column 1.
        grid->addWidget(swatch, grid->count() / Columns, grid->count() % Columns, Qt::AlignCenter);
        connect(swatch, &ColorArea::clicked, this, [this, color] {
            m_color = color;
            accept();
        });
    }

    auto* cancel = named<QPushButton>("cancel", tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    resize(400, 300);
}
