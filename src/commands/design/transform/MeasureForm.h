#pragma once

#include "forms/SideForm.h"

#include <QPointF>

/// Shows two points and what lies between them. Points are given in millimetres.
class MeasureForm : public SideForm {
    Q_OBJECT

public:
    explicit MeasureForm(bool displayMM);

    /// Begins a measurement, with the second point on the first.
    void setPoint1(const QPointF& point);
    void setPoint2(const QPointF& point);

signals:
    void done();

private:
    QString format(double millimetres) const;
    QString format(const QPointF& point) const;

    const bool m_displayMM;
    QPointF m_first;
    QLabel* m_point1;
    QLabel* m_point2;
    QLabel* m_distance;
    QLabel* m_distanceX;
    QLabel* m_distanceY;
    QLabel* m_angle;
};
