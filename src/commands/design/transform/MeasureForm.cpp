/*
 * Shows the readings of a measurement from a stored first point to a second one. setPoint1()
 * stores the start and then hands the same point to setPoint2(), which works out the other
 * readings anew on each call, so it can be called repeatedly as the second point moves. Lengths
 * stay in millimetres until format() turns them into text.
 */
#include "commands/design/transform/MeasureForm.h"

#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QtMath>

#include <cmath>

namespace {

constexpr int Decimals = 3;

QLabel* addReading(FieldGrid* fields, const QString& caption, const QString& objectName, const QString& unit)
{
    auto* reading = named<QLabel>(objectName);
    reading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fields->addRow(caption, reading, unit);
    return reading;
}

} // namespace

MeasureForm::MeasureForm(bool displayMM) : SideForm(tr("Measure")), m_displayMM(displayMM)
{
    setObjectName("MeasureForm");
    addText(tr("Click two points to measure between them."));

    // The unit is written beside the readings once, which holds because m_displayMM cannot change
    // during the life of the form.
    const QString unit = unitName(displayMM);
    FieldGrid* fields = addFields(tr("Measurement"));
    m_point1 = addReading(fields, tr("Point 1"), "point1", unit);
    m_point2 = addReading(fields, tr("Cursor"), "point2", unit);
    m_distance = addReading(fields, tr("Distance"), "distance", unit);
    m_distanceX = addReading(fields, tr("X Distance"), "distanceX", unit);
    m_distanceY = addReading(fields, tr("Y Distance"), "distanceY", unit);
    m_angle = addReading(fields, tr("Angle"), "angle", tr("degrees"));

    connect(addButton(tr("Done"), "pushButton"), &QPushButton::clicked, this, &MeasureForm::done);
}

void MeasureForm::setPoint1(const QPointF& point)
{
    m_first = point;
    m_point1->setText(format(point));
    // m_first has to be set before this call. The difference is then zero, and the distances and
    // the angle go back to 0.
    setPoint2(point);
}

void MeasureForm::setPoint2(const QPointF& point)
{
    // From (10, 10) to (13, 14) the way is (3, 4), which gives a distance of 5 and an angle of
    // about 53.130 degrees.
    const QPointF way = point - m_first;
    m_point2->setText(format(point));
    m_distance->setText(format(std::hypot(way.x(), way.y())));
    m_distanceX->setText(format(way.x()));
    m_distanceY->setText(format(way.y()));
    // atan2 takes both signs into account and copes with a vertical way. The angle lies between
    // -180 and 180, and is negative when the second point has the smaller Y.
    m_angle->setText(formatNumber(qRadiansToDegrees(std::atan2(way.y(), way.x())), Decimals));
}

QString MeasureForm::format(double millimetres) const
{
    return formatDimension(millimetres, m_displayMM, Decimals);
}

QString MeasureForm::format(const QPointF& point) const
{
    return format(point.x()) + ", " + format(point.y());
}
