/*
 * Holds plain-text notes and a check box; the caller fills both through setNotes and, once the
 * dialog has run, reads them back with notes and showOnLoad.
 */
#include "commands/job/setup/EditNotesDialog.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QTextEdit>

EditNotesDialog::EditNotesDialog(QWidget* parent)
    : QDialog(parent), m_text(named<QTextEdit>("textEdit")),
      m_showOnLoad(named<QCheckBox>("checkBox", tr("Show on File Load")))
{
    setObjectName("EditNotesDialog");
    setWindowTitle(tr("Edit File Notes"));
    m_text->setAcceptRichText(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_showOnLoad);
    layout->addWidget(makeDialogButtons(this));
    resize(400, 300);
}

void EditNotesDialog::setNotes(const QString& text, bool showOnLoad)
{
    m_text->setPlainText(text);
    m_showOnLoad->setChecked(showOnLoad);
}

QString EditNotesDialog::notes() const
{
    // Unlike toPlainText, toRawText leaves paragraph separators and non-breaking spaces as they
    // are.
    return m_text->document()->toRawText();
}

bool EditNotesDialog::showOnLoad() const
{
    return m_showOnLoad->isChecked();
}
