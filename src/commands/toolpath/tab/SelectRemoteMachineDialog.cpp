/*
 * Asks for a machine and a file name in a dialog that getMachine creates, runs and reads in one
 * call. The constructor is private, so callers deal only with the returned position and the name
 * they passed in.
 */
#include "commands/toolpath/tab/SelectRemoteMachineDialog.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int FieldWidth = 200;

} // namespace

SelectRemoteMachineDialog::SelectRemoteMachineDialog(const QStringList& machines, const QString& fileName)
{
    setObjectName("SelectRemoteMachineDialog");
    setWindowTitle(tr("Select Runvel Machine"));

    auto* layout = new QVBoxLayout(this);
    auto* fields = new FieldGrid;
    layout->addLayout(fields);
    m_machine = fields->addCombo(tr("Select Machine"), "machineComboBox", machines);
    m_fileName = fields->addText(tr("Filename"), "filename");
    m_fileName->setMinimumWidth(FieldWidth);
    m_fileName->setText(fileName);

    auto* send = named<QPushButton>("sendFile", tr("Send File"));
    // This is the only button added; closing the window or pressing Escape rejects the dialog,
    // which getMachine turns into -1.
    connect(send, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(send, 0, Qt::AlignHCenter);
    prepareDialog(this);
}

int SelectRemoteMachineDialog::getMachine(const QStringList& machines, QString& fileName)
{
    SelectRemoteMachineDialog dialog(machines, fileName);
    if (dialog.exec() != Accepted)
        return -1;
    fileName = dialog.m_fileName->text();
    // The combo holds the machines in the order given, so its index is also the position in
    // `machines`: the second entry returns 1.
    return dialog.m_machine->currentIndex();
}
