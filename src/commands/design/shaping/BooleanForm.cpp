/*
 * Builds a side panel from which a caller reads one boolean operation and two output options. Each
 * button carries its BooleanOperation as its id in an exclusive button group, so the checked id is
 * the chosen operation and no separate copy is kept. Clicks and the OK and Cancel buttons leave as
 * signals, and the owner then asks the getters for the state.
 */
#include "commands/design/shaping/BooleanForm.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

BooleanForm::BooleanForm(BooleanOperation initial) : SideForm(tr("Boolean")), m_operations(new QButtonGroup(this))
{
    setObjectName("BooleanForm");
    addOperations();
    // The buttons must exist by now, because button() returns null for an id that was not added.
    // Checking a button in code does not emit idClicked, so the owner hears of user clicks only.
    m_operations->button(static_cast<int>(initial))->setChecked(true);
    connect(m_operations, &QButtonGroup::idClicked, this, [this] { emit operationClicked(operation()); });

    FieldGrid* fields = addFields();
    m_keepOriginal = fields->addCheckBox(tr("Keep Original Vectors"), "keepOriginal");
    m_groupOutput = fields->addCheckBox(tr("Group Output"), "groupOutput");

    QDialogButtonBox* buttons = addOkCancel();
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { emit done(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { emit done(false); });
}

void BooleanForm::addOperations()
{
    auto* row = new QHBoxLayout(addGroup(tr("Boolean Type"), "groupBox"));
    const auto add = [&](BooleanOperation operation, const QString& name, const QString& icon, const QString& toolTip) {
        QPushButton* button = makeIconButton(name, QString(":/qml/images/cmd-icons/%1.svg").arg(icon), toolTip);
        button->setCheckable(true);
        m_operations->addButton(button, static_cast<int>(operation));
        row->addWidget(button);
    };
    add(BooleanOperation::Weld, "weld", "boolean_weld", tr("Weld"));
    add(BooleanOperation::SmartWeld, "smartWeld", "boolean_smart_weld", tr("Smart Weld"));
    add(BooleanOperation::Union, "union_2", "boolean_union", tr("Union"));
    add(BooleanOperation::Intersect, "intersect", "boolean_intersection", tr("Intersection"));
    add(BooleanOperation::SubtractFirst, "subtract", "boolean_subtraction", tr("Subtract A-B"));
    add(BooleanOperation::SubtractLast, "subtract2", "boolean_subtraction_reverse", tr("Subtract B-A"));
    row->addStretch();
}

void BooleanForm::hideTwoShapeOperations()
{
    // Hiding takes the buttons from view but leaves them in the group with their ids and checked
    // state.
    for (const BooleanOperation hidden : {BooleanOperation::Union, BooleanOperation::Intersect})
        m_operations->button(static_cast<int>(hidden))->hide();
}

BooleanOperation BooleanForm::operation() const
{
    // Valid while a button is checked; with none checked, checkedId() would give -1, which is not
    // an id added here.
    return static_cast<BooleanOperation>(m_operations->checkedId());
}

bool BooleanForm::keepOriginal() const
{
    return m_keepOriginal->isChecked();
}

bool BooleanForm::groupOutput() const
{
    return m_groupOutput->isChecked();
}
