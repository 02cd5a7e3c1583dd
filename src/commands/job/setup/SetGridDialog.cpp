/*
 * Edits a grid spacing and a check box, both starting from the document's state. The document is
 * only read: the caller fetches the results through spacing and showGrid after the dialog is
 * accepted. The units are taken once, at construction, and used both to write the field and to
 * check it.
 */
#include "commands/job/setup/SetGridDialog.h"

#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/OkCancelRow.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace {

constexpr DimensionRange SpacingRange{0.1, 5000.0, 0.005, 20.0};

} // namespace

SetGridDialog::SetGridDialog(QWidget* parent, const CADDoc* doc)
    : QDialog(parent), m_metric(doc->displayMM()), m_spacing(doc->gridSpacing()),
      m_showGrid(named<QCheckBox>("showGrid"))
{
    setObjectName("SetGridDialog");
    setWindowTitle(tr("Setup Grid"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new FieldGrid;
    layout->addLayout(grid);
    m_spacingEdit = grid->addLength(tr("Grid Spacing"), "spacing", doc);
    grid->addRow(tr("Show Grid"), m_showGrid);
    layout->addStretch();
    layout->addLayout(makeOkCancelRow(this));

    writeDimension(m_spacingEdit, m_spacing, m_metric);
    m_showGrid->setChecked(doc->gridEnabled());
    prepareDialog(this);
}

bool SetGridDialog::showGrid() const
{
    return m_showGrid->isChecked();
}

void SetGridDialog::accept()
{
    // The check is given m_spacing to fill in, so spacing() should be relied on only after the
    // dialog was accepted.
    if (checkDimensionRange(this, m_spacingEdit, &m_spacing, m_metric, SpacingRange, tr("Spacing")))
        QDialog::accept();
}
