#pragma once

#include <QObject>
#include <QPoint>

class QScrollArea;

/// Lets the user drag the contents of a scroll area about.
class PanTracker : public QObject {
public:
    PanTracker(QScrollArea* area, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(const QPoint& position);

    QScrollArea* m_area;
    bool m_dragging = false;
    QPoint m_last;
};
