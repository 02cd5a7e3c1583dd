/*
 * Builds the part of an array's form that comes after its own fields and wires the whole form for
 * live updates. Finishing a line edit or clicking a choice calls the subclass's readFields(),
 * while OK and Cancel are only passed on as signals.
 */
#include "commands/design/transform/ArrayForm.h"

#include "forms/FieldGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

ArrayForm::ArrayForm(const QString& title) : SideForm(title) {}

void ArrayForm::selectedNumberChanged(bool nothingSelected)
{
    m_hint->setVisible(nothingSelected);
}

QRadioButton* ArrayForm::addChoice(FieldGrid* fields, QRadioButton* first, QRadioButton* second, bool firstChosen)
{
    auto* choice = new QWidget;
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins({});
    row->addWidget(first);
    row->addWidget(second);
    (firstChosen ? first : second)->setChecked(true);
    fields->addFullRow(choice);
    return first;
}

void ArrayForm::addOutputOptions(const ArrayOutput& output)
{
    FieldGrid* fields = addFields();
    m_groupOutput = fields->addCheckBox(tr("Group Output"), "groupOutput");
    m_linkToolpaths = fields->addCheckBox(tr("Duplicate Toolpath Links"), "linkToolpaths");
    m_groupOutput->setChecked(output.groupOutput);
    m_linkToolpaths->setChecked(output.linkToolpaths);
    m_hint = addText(tr("Select one or more objects to create array."), "hint");
    m_hint->hide();

    const auto read = [this] {
        // Closing the form ends the editing too, and is no reason to complain.
        if (isVisible())
            readFields();
    };
    // The search finds only the fields that exist by now, so a subclass must add its own before it
    // calls this function.
    for (const QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::editingFinished, this, read);
    // Covers radio buttons and check boxes alike. It has to run before addOkCancel(), or OK and
    // Cancel would read the fields as well. Unlike toggled, clicked stays silent when code calls
    // setChecked().
    for (const QAbstractButton* choice : findChildren<QAbstractButton*>())
        connect(choice, &QAbstractButton::clicked, this, read);

    const QDialogButtonBox* buttons = addOkCancel();
    connect(buttons, &QDialogButtonBox::accepted, this, &ArrayForm::doneClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &ArrayForm::cancelClicked);
}

ArrayOutput ArrayForm::output() const
{
    return {.groupOutput = m_groupOutput->isChecked(), .linkToolpaths = m_linkToolpaths->isChecked()};
}
