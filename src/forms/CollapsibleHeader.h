#pragma once

#include <QPointer>
#include <QToolButton>

/// A heading with an arrow that folds a widget away. It starts collapsed.
class CollapsibleHeader : public QToolButton {
    Q_OBJECT

public:
    explicit CollapsibleHeader(const QString& text = {}, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    void setExpanded(bool expanded) { setChecked(expanded); }
    bool isExpanded() const { return isChecked(); }

signals:
    void expandedChanged(bool expanded);

private:
    void showState();

    QPointer<QWidget> m_content;
};
