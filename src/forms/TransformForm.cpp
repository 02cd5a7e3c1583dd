#include "forms/TransformForm.h"

#include "forms/Widgets.h"

#include <QLineEdit>
#include <QPushButton>

TransformForm::TransformForm(const QString& title) : SideForm(title), m_apply(addButton(tr("Apply"), "apply"))
{
    // Taking the focus would finish the field, and so apply it and disable the button in the middle of its click.
    m_apply->setFocusPolicy(Qt::NoFocus);
    setNotChanged();
    connect(m_apply, &QPushButton::clicked, this, [this] { m_finishLastEdited(); });
    connect(addButton(tr("Done"), "done"), &QPushButton::clicked, this, &TransformForm::done);
    onEscape(this, [this] { emit done(); });
}

void TransformForm::setNotChanged()
{
    m_apply->setEnabled(false);
}

void TransformForm::watch(QLineEdit* field, const std::function<void()>& onFinished)
{
    connect(field, &QLineEdit::textEdited, this, [this, onFinished] {
        m_finishLastEdited = onFinished;
        m_apply->setEnabled(true);
    });
    connect(field, &QLineEdit::returnPressed, this, onFinished);
    connect(field, &QLineEdit::editingFinished, this, [this, field, onFinished] {
        // Return has been dealt with. Closing the form ends the editing too, and is not to change anything.
        if (!field->hasFocus() && isVisible() && m_apply->isEnabled())
            onFinished();
    });
}
