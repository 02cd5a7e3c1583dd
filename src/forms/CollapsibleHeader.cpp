/*
 * Uses the button's checked state as the fold state: each toggle updates the arrow and the
 * content's visibility before expandedChanged() goes out.
 */
#include "forms/CollapsibleHeader.h"

CollapsibleHeader::CollapsibleHeader(const QString& text, QWidget* parent) : QToolButton(parent)
{
    setText(text);
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize({10, 10});
    setStyleSheet(QStringLiteral("QToolButton { border: none; font-weight: bold; }"));
    showState();
    connect(this, &QToolButton::toggled, this, [this](bool expanded) {
        showState();
        emit expandedChanged(expanded);
    });
}

void CollapsibleHeader::setContent(QWidget* content)
{
    m_content = content;
    showState();
}

void CollapsibleHeader::showState()
{
    setArrowType(isExpanded() ? Qt::DownArrow : Qt::RightArrow);
    // Null until setContent() is called, and again once the content has been destroyed.
    if (m_content)
        m_content->setVisible(isExpanded());
}
