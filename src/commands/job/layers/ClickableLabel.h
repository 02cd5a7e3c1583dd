#pragma once

#include <QLabel>

/// A plain-text label that reports clicks of the left button. A single click also reaches its parents, so that a list
/// still selects its row.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
