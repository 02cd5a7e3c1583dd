/*
 * Shows the name of the tool in the form's settings and lets the user edit those settings through
 * a ToolpathEditToolDialog. The dialog works on a copy, which is written back in one assignment
 * once it was accepted and `approve`, if set, has agreed. Then the label is refreshed and `edited`
 * is emitted. The settings are shared with the form by pointer, so a form that changes the tool
 * itself has to call updateWidgets.
 */
#include "commands/toolpath/controls/ToolSelectionComponent.h"

#include "forms/MessageBoxes.h"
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

bool ToolSelectionComponent::checkRates()
{
    const ToolSpeeds& speeds = m_settings->speeds;
    // A disabled or hidden tool is not in use, so its rates may be 0. isVisibleTo looks at hiding
    // below the window, so the answer does not depend on the window itself being shown.
    const bool inUse = m_button->isEnabled() && m_button->isVisibleTo(window());
    if (!inUse || (speeds.feedrate > 0.0 && speeds.plungerate > 0.0))
        return true;
    m_button->setFocus();
    showError(window(), tr("The feed rate and the plunge rate must be greater than 0. Edit the tool to set them."));
    return false;
}

void ToolSelectionComponent::editTool()
{
    // A pane is deleted when its command is ended, even behind a dialog.
    const QPointer<QObject> alive = this;
    ToolpathEditToolDialog dialog(window(), m_doc, *m_settings, options);
    // `alive` is tested before a member is touched, as `approve` and `m_settings` are gone with
    // the pane.
    if (dialog.exec() != QDialog::Accepted || !alive)
        return;
    if (approve && !approve(dialog.getValues().tool))
        return;
    *m_settings = dialog.getValues();
    updateWidgets();
    emit edited();
}
