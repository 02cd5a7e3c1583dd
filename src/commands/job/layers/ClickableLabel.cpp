/*
 * Turns left presses into signals and, for an elided label, fits the text again whenever the size
 * or the font changes. Each fit starts from the whole text in m_text, so a label that grows gets
 * its letters back.
 */
#include "commands/job/layers/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString& text, Fit fit) : m_text(text), m_fit(fit)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // QWidget passes a double click on to mousePressEvent(). It stays accepted here, so the
    // parents do not handle it as well.
    if (event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
        return;
    }
    emit clicked();
    event->ignore();
}

void ClickableLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showText();
}

void ClickableLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showText();
}

void ClickableLabel::showText()
{
    if (m_fit != Fit::Elided)
        return;
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width());
    setText(shown);
    // A tool tip guesses whether its text is markup, so the name goes in escaped, as rich text.
    setToolTip(shown == m_text ? QString() : "<qt>" + m_text.toHtmlEscaped() + "</qt>");
}
