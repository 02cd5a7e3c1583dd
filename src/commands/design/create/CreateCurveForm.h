#pragma once

#include "forms/SideForm.h"

#include <array>

/// Guides the user through drawing a curve or a polyline, and measures the span that is being drawn.
class CreateCurveForm : public SideForm {
    Q_OBJECT

public:
    explicit CreateCurveForm(bool displayMM);

    /// Lights the instruction that applies once that many points are placed.
    void setClickStep(int pointCount);
    void hideLastSpan();
    void showLastSpan(const QPointF& from, const QPointF& to);

signals:
    void doneClicked();

private:
    QString lengthText(double millimetres) const;

    bool m_displayMM;
    std::array<QLabel*, 3> m_instructions;
    QWidget* m_lastSpan;
    QLabel* m_length;
    QLabel* m_distanceX;
    QLabel* m_distanceY;
    QLabel* m_angle;
};
