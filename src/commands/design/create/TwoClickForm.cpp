/*
 * Shows the instructions for both clicks and enables the one that applies next, while the Done
 * button is passed on as a signal.
 */
#include "commands/design/create/TwoClickForm.h"

#include <QLabel>
#include <QPushButton>

TwoClickForm::TwoClickForm(const QString& title, const QString& firstClick, const QString& secondClick,
                           const QString& hint)
    : SideForm(title), m_firstClick(addText(firstClick, "clickOneLabel")),
      m_secondClick(addText(secondClick, "clickTwoLabel"))
{
    // Found by object name, so the base class must have made a label called "title"; otherwise
    // this would dereference null.
    findChild<QLabel*>("title")->setTextFormat(Qt::RichText);
    addText(hint, "label")->setContentsMargins(0, 8, 0, 0);
    connect(addButton(tr("Done"), "doneButton"), &QPushButton::clicked, this, &TwoClickForm::doneClicked);
    setClickStep(false);
}

void TwoClickForm::setClickStep(bool secondIsNext)
{
    m_firstClick->setEnabled(!secondIsNext);
    m_secondClick->setEnabled(secondIsNext);
}
