#include "commands/toolpath/controls/ToolSelectionComponent.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

ToolSelectionComponent::ToolSelectionComponent(const Look& look, CADDoc* doc, ToolpathToolSettings* settings)
    : QGroupBox(look.title), m_doc(doc), m_settings(settings), m_label(named<QLabel>(look.labelName)),
      m_button(named<QPushButton>(look.buttonName, look.buttonText))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, &ToolSelectionComponent::editTool);

    auto* row = new QHBoxLayout;
    (new QVBoxLayout(this))->addLayout(row);
    row->addWidget(m_label, 1);
    row->addWidget(m_button);
    updateWidgets();
}

void ToolSelectionComponent::updateWidgets()
{
    m_label->setText(m_settings->tool.displayName());
}

void ToolSelectionComponent::setToolEnabled(bool enabled)
{
    m_label->setEnabled(enabled);
    m_button->setEnabled(enabled);
}

void ToolSelectionComponent::editTool()
{
    // A pane is deleted when its command is ended, even behind a dialog.
    const QPointer<QObject> alive = this;
    ToolpathEditToolDialog dialog(window(), m_doc, *m_settings, options);
    if (dialog.exec() != QDialog::Accepted || !alive)
        return;
    if (approve && !approve(dialog.getValues().tool))
        return;
    *m_settings = dialog.getValues();
    updateWidgets();
    emit edited();
}
