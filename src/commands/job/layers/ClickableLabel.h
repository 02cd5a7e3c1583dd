#pragma once

#include <QLabel>

/// A plain-text label that reports clicks of the left button. A single click also reaches its parents, so that a list
/// still selects its row. An elided label ends a text that is too long for it with an ellipsis, and offers the whole
/// text as its tool tip.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    enum class Fit { Whole, Elided };

    explicit ClickableLabel(const QString& text, Fit fit = Fit::Whole);

    const QString& fullText() const { return m_text; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showText();

    QString m_text;
    Fit m_fit;
};
