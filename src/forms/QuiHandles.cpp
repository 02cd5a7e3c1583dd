/*
 * Carries out the handles' operations on the widget if it is still alive and of the right type.
 * Text and number fields remember the last text they showed or dealt with, so an editingFinished
 * signal that brings nothing new is dropped. Handlers for texts, numbers and indexes get a
 * reference, and what they leave there goes back into the widget. The connections made here use
 * the widget as context, so they end with it.
 */
#include "forms/QuiHandles.h"

#include "forms/ExpressionEventFilter.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr char LastTextProperty[] = "_quiLastText";

void showAndRecord(QLineEdit* edit, const QString& text)
{
    // Recording the text keeps onEditingFinished() from taking text set by code for something
    // typed.
    edit->setProperty(LastTextProperty, text);
    writeText(edit, text);
}

void installFinishingFilter(QLineEdit* edit, ExpressionContextConstPtr context, bool metric)
{
    // The queued connection raises editingFinished from the event loop, after the filter is done
    // with the key, so a handler does not run in the middle of the key's handling.
    QObject::connect(installExpressionFilter(edit, std::move(context), metric), &ExpressionEventFilter::evaluatedByKey,
                     edit, &QLineEdit::editingFinished, Qt::QueuedConnection);
}

} // namespace

QuiHandle& QuiHandle::setText(const QString& text)
{
    // At most one of the two calls acts, since with() skips a widget of another type.
    with<QLabel>([&](QLabel* label) { label->setText(text); });
    return with<QLineEdit>([&](QLineEdit* edit) { showAndRecord(edit, text); });
}

QuiHandle& QuiHandle::onEditingFinished(std::function<void(QString&)> handler)
{
    return with<QLineEdit>([&](QLineEdit* edit) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit = QPointer(edit), handler] {
            QString text = edit->text();
            if (text == edit->property(LastTextProperty).toString())
                return;
            // This is recorded before the handler runs. If the handler opens a message box, the
            // edit loses the focus and signals again, and the comparison above stops that second
            // call.
            edit->setProperty(LastTextProperty, text);
            const QString typed = text;
            handler(text);
            // The handler may have deleted the widget, in which case the QPointer is null.
            if (edit && text != typed)
                showAndRecord(edit, text);
        });
    });
}

QuiHandle& QuiHandle::installExpressionFilter(ExpressionContextConstPtr context, bool metric)
{
    return with<QLineEdit>([&](QLineEdit* edit) { installFinishingFilter(edit, context, metric); });
}

QuiHandle& QuiHandle::onLinkClicked(std::function<void()> handler)
{
    return with<QWidget>([&](QWidget* label) { makeLinkLabel(label, handler); });
}

QuiButton& QuiButton::onClicked(std::function<void()> handler)
{
    return with<QAbstractButton>(
        [&](QAbstractButton* button) { QObject::connect(button, &QAbstractButton::clicked, button, handler); });
}

QuiCheckBox& QuiCheckBox::setChecked(bool checked)
{
    return with<QAbstractButton>([&](QAbstractButton* button) { button->setChecked(checked); });
}

QuiCheckBox& QuiCheckBox::onToggled(std::function<void(bool)> handler)
{
    return with<QAbstractButton>(
        [&](QAbstractButton* button) { QObject::connect(button, &QAbstractButton::toggled, button, handler); });
}

QuiCombo& QuiCombo::setCurrentIndex(int index)
{
    // Unlike setText() on an edit, a change made here does reach the onIndexChanged() handler.
    return with<QComboBox>([&](QComboBox* combo) { combo->setCurrentIndex(index); });
}

QuiCombo& QuiCombo::onIndexChanged(std::function<void(int&)> handler)
{
    return with<QComboBox>([&](QComboBox* combo) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo = QPointer(combo), handler](int chosen) {
            int index = chosen;
            handler(index);
            if (combo && index != chosen) {
                // If the user picks 5 and the handler puts back 2, the combo box returns to 2
                // without calling the handler again. Other listeners do not hear of the return
                // either.
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(index);
            }
        });
    });
}

void QuiDoubleEdit::State::updateText(QLineEdit* edit)
{
    // Only the text is rounded: 3.14159 with 2 decimals shows 3.14, while the value keeps its
    // digits.
    lastText = QString::number(value, 'f', decimals);
    writeText(edit, lastText);
}

QuiDoubleEdit& QuiDoubleEdit::setDecimals(int decimals)
{
    return with<QLineEdit>([&](QLineEdit* edit) {
        if (std::exchange(m_state->decimals, decimals) != decimals)
            m_state->updateText(edit);
    });
}

QuiDoubleEdit& QuiDoubleEdit::setValue(double value)
{
    return with<QLineEdit>([&](QLineEdit* edit) {
        // The value starts as NaN, which equals nothing, so the first call writes the text even
        // for 0.
        if (std::exchange(m_state->value, value) != value)
            m_state->updateText(edit);
    });
}

QuiDoubleEdit& QuiDoubleEdit::onEditingFinished(std::function<void(double&)> handler)
{
    return with<QLineEdit>([&](QLineEdit* edit) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit = QPointer(edit), state = m_state, handler] {
            // Swaps in the new text at once, so a repeated signal for the same edit stops here.
            if (std::exchange(state->lastText, edit->text()) == edit->text())
                return;
            // A text that evaluateField() rejects counts as 0.
            double value = evaluateField(edit) ? readDouble(edit) : 0.0;
            // Typing 2.0 over 2.00 changes the text but not the number, so the handler is not
            // called.
            if (std::exchange(state->value, value) == value)
                return;
            handler(value);
            // If 150 was typed and the handler clamps it to 100, the state takes 100 and the edit
            // shows 100.00 with 2 decimals.
            state->value = value;
            if (edit)
                state->updateText(edit);
        });
    });
}

QuiDoubleEdit& QuiDoubleEdit::installExpressionFilter(ExpressionContextConstPtr context, bool metric)
{
    return with<QLineEdit>([&](QLineEdit* edit) { installFinishingFilter(edit, context, metric); });
}
