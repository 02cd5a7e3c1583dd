/*
 * Offers three scopes for an SVG export as radio buttons. The button group holds each button under
 * the integer value of its SvgSelection, so the id of the checked button converts straight back
 * into the mode that the caller reads after the dialog closes.
 */
#include "commands/job/files/ExportSvgDialog.h"

#include "document/CADDoc.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

using DocWriters::SvgSelection;

ExportSvgDialog::ExportSvgDialog(QWidget* parent, const CADDoc* doc) : QDialog(parent), m_modes(new QButtonGroup(this))
{
    setObjectName("ExportSvgDialog");
    setWindowTitle(tr("Export SVG"));

    auto* group = named<QGroupBox>("groupBox", tr("Items to Export"));
    auto* choices = new QVBoxLayout(group);
    const auto addChoice = [&](SvgSelection mode, const QString& name, const QString& text) {
        auto* button = named<QRadioButton>(name, text);
        choices->addWidget(button);
        m_modes->addButton(button, static_cast<int>(mode));
        return button;
    };
    addChoice(SvgSelection::AllElements, "allItems", tr("All Items"));
    addChoice(SvgSelection::VisibleLayers, "visibleItems", tr("Visible Items"))->setChecked(true);
    // The selection is counted once, while the dialog is built; with nothing selected this choice
    // stays greyed out.
    addChoice(SvgSelection::SelectedElements, "selectedItems", tr("Selected Items"))
        ->setEnabled(doc->selectedCount() > 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(makeDialogButtons(this));
    resize(400, 168);
}

SvgSelection ExportSvgDialog::mode() const
{
    // checkedId() would be -1 with no button checked, which the default set in the constructor
    // rules out.
    return static_cast<SvgSelection>(m_modes->checkedId());
}
