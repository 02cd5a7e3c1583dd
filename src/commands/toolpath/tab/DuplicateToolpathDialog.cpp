/*
 * Builds a small form with a name and a check box, and hands the answers back through getters. The
 * caller fills it with setValues and setUseSelectedEnabled before running it, and reads
 * toolpathName and useSelectedVectors once it is accepted. The name is not checked, so an empty
 * one reaches the caller.
 */
#include "commands/toolpath/tab/DuplicateToolpathDialog.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

DuplicateToolpathDialog::DuplicateToolpathDialog(QWidget* parent)
    : QDialog(parent), m_useSelected(named<QCheckBox>("useSelected"))
{
    setObjectName("DuplicateToolpathDialog");
    setWindowTitle(tr("Duplicate Toolpath"));

    auto* layout = new QVBoxLayout(this);
    auto* fields = new FieldGrid;
    layout->addLayout(fields);
    m_name = fields->addText(tr("Name"), "name");
    fields->addRow(tr("Use Selected Vectors"), m_useSelected);
    m_useSelectedLabel = fields->captionOf(m_useSelected);
    m_useSelectedLabel->setObjectName("useSelectedLabel");
    layout->addStretch();
    layout->addWidget(makeDialogButtons(this));

    prepareDialog(this);
    resize(400, 153);
}

void DuplicateToolpathDialog::setValues(const QString& name, bool useSelected)
{
    m_name->setText(name);
    m_useSelected->setChecked(useSelected);
}

void DuplicateToolpathDialog::setUseSelectedEnabled(bool enabled)
{
    // Disabling keeps the tick as it is, so a caller without a selection also has to pass false to
    // setValues.
    m_useSelected->setEnabled(enabled);
    m_useSelectedLabel->setEnabled(enabled);
}

QString DuplicateToolpathDialog::toolpathName() const
{
    return m_name->text();
}

bool DuplicateToolpathDialog::useSelectedVectors() const
{
    return m_useSelected->isChecked();
}
