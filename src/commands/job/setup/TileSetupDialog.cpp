/*
 * Edits three tile lengths in a private copy of the document's tile settings. The constructor
 * shows the copy's lengths in the document's units, accept checks the fields and stores them in
 * the copy, and the caller takes the result from settings(); the document itself is not changed
 * here. The Help button opens the tiling page in a browser, or in a dialog of the program when
 * that does not work.
 */
#include "commands/job/setup/TileSetupDialog.h"

#include "app/VelmoraApp.h"
#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/HelpDialog.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr DimensionRange HeightRange{1.0, 3000.0, 0.1, 1000.0};
constexpr DimensionRange OverlapRange{1.0, 300.0, 0.1, 10.0};
constexpr DimensionRange MarginRange{0.0, 3000.0, 0.0, 300.0};

constexpr char HelpPage[] = ":/docs/tiling/index.md";

/// A browser cannot read the program's resources, so it is given a copy in the data folder.
bool openHelpInBrowser()
{
    const QString folder = VelmoraApp::dataFolder();
    QSaveFile file(folder + "/tiling.html");
    // The folder is tested first, because an empty one would make the path "/tiling.html", at the
    // root of the file system.
    if (folder.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(helpPageHtml(HelpPage).toUtf8());
    // The write above needs no check of its own: commit returns false if any write failed.
    // QSaveFile puts the new page in place only on commit, so a failure leaves an earlier copy
    // intact.
    return file.commit() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName()));
}

} // namespace

TileSetupDialog::TileSetupDialog(QWidget* parent, const CADDoc* doc)
    : QDialog(parent), m_settings(doc->tileSettings()), m_metric(doc->displayMM())
{
    setObjectName("TileSetupDialog");
    setWindowTitle(tr("Tile Setup"));

    auto* explanation = named<QLabel>(
        "label_4",
        tr("<p>Tiling lets you cut a project that is larger than your machine's cutting area, one tile at a time.</p>"
           "<p>You must be able to index the stock through the machine in the <b>Y direction</b>.</p>"));
    explanation->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addSpacing(10);

    auto* grid = new FieldGrid;
    layout->addLayout(grid);
    m_height = grid->addLength(tr("Tile Height"), "height", doc);
    m_overlap = grid->addLength(tr("Vertical Overlap"), "overlapY", doc);
    m_margin = grid->addLength(tr("X Margin"), "xmargin", doc);
    writeDimension(m_height, m_settings.tile_height, m_metric);
    writeDimension(m_overlap, m_settings.tile_overlap_y, m_metric);
    writeDimension(m_margin, m_settings.tile_margin_x, m_metric);

    QDialogButtonBox* buttons = makeDialogButtons(this);
    // The box sends helpRequested for a button with the help role, so this standard button needs
    // no connection of its own.
    buttons->addButton(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TileSetupDialog::showHelp);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(445, 260);
}

void TileSetupDialog::accept()
{
    // The checks stop at the first failure, so the user deals with one field at a time. Lengths
    // that passed before it may already be in m_settings while the dialog stays open.
    if (checkDimensionRange(this, m_height, &m_settings.tile_height, m_metric, HeightRange, tr("Height")) &&
        checkDimensionRange(this, m_overlap, &m_settings.tile_overlap_y, m_metric, OverlapRange, tr("Overlap")) &&
        checkDimensionRange(this, m_margin, &m_settings.tile_margin_x, m_metric, MarginRange, tr("X Margin")))
        QDialog::accept();
}

void TileSetupDialog::showHelp()
{
    // A false result covers a missing data folder, a failed write and a browser that could not be
    // started.
    if (!openHelpInBrowser())
        HelpDialog(this, HelpPage).exec();
}
