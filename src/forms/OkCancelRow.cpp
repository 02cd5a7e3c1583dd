#include "forms/OkCancelRow.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QLayout* makeOkCancelRow(QDialog* dialog)
{
    auto* ok = named<QPushButton>("ok", QDialog::tr("Ok"), dialog);
    auto* cancel = named<QPushButton>("cancel", QDialog::tr("Cancel"), dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 5, 0, 0);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
