/*
 * A form with two hints and two buttons. It changes no tabs itself: each click is passed on as one
 * of the pane's signals for the listener to act on.
 */
#include "commands/toolpath/tabs/TabPane.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TabPane::TabPane() : SideForm(tr("Edit tabs"))
{
    setObjectName("TabPane");
    auto* clear = named<QPushButton>("clearTabsButton", tr("Clear all tabs"));
    auto* column = new QVBoxLayout(addGroup(tr("Place Tabs")));
    column->addWidget(new QLabel(tr("Click on source vectors to place tabs")));
    column->addWidget(new QLabel(tr("Click on existing tabs to remove")));
    column->addWidget(clear);

    // The signal is forwarded directly; the checked flag of clicked() is dropped.
    connect(clear, &QPushButton::clicked, this, &TabPane::clearTabs);
    connect(addButton(tr("Ok"), "okButton"), &QPushButton::clicked, this, &TabPane::done);
}
