/*
 * Builds a side pane with three numbered instructions and a group of measurements for the span
 * being drawn. The command that owns the drawing reports the point count and the span's ends; the
 * form keeps neither, and only turns them into label states and text.
 */
#include "commands/design/create/CreateCurveForm.h"

#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"

#include <QLabel>
#include <QPushButton>
#include <QtMath>

#include <algorithm>
#include <cmath>

CreateCurveForm::CreateCurveForm(bool displayMM)
    : SideForm(tr("Create Curve")), m_displayMM(displayMM),
      m_instructions{addText(tr("1. Click or Drag at the First Point"), "clickOneLabel"),
                     addText(tr("2. Click or Drag at the Next Point"), "clickTwoLabel"),
                     addText(tr("3. Add More Points. Click on the First Point to Close the Shape, or Press Done to "
                                "Leave It Open"),
                             "clickThreeLabel")}
{
    setObjectName("CreateCurveForm");

    FieldGrid* span = addFields(tr("Last Span"), "lastSpan");
    // The group around the grid, so that hiding it takes the title and all four values away
    // together.
    m_lastSpan = span->parentWidget();
    m_length = span->addValue(tr("Length:"), "length");
    m_distanceX = span->addValue(tr("X Distance:"), "distanceX");
    m_distanceY = span->addValue(tr("Y Distance:"), "distanceY");
    m_angle = span->addValue(tr("Angle:"), "angle");

    connect(addButton(tr("Done"), "doneButton"), &QPushButton::clicked, this, &CreateCurveForm::doneClicked);
    setClickStep(0);
}

void CreateCurveForm::setClickStep(int pointCount)
{
    // Counts past the last instruction stay on it: 0 lights the first, 1 the second, and 2, 3 or
    // 10 the third.
    const QLabel* current = m_instructions.at(std::clamp<int>(pointCount, 0, m_instructions.size() - 1));
    for (QLabel* instruction : m_instructions)
        instruction->setEnabled(instruction == current);
}

void CreateCurveForm::hideLastSpan()
{
    m_lastSpan->hide();
}

void CreateCurveForm::showLastSpan(const QPointF& from, const QPointF& to)
{
    // Signed, from start to end: (0, 0) to (-3, 4) shows length 5, distances -3 and 4, and an
    // angle of about 126.87°.
    const QPointF span = to - from;
    m_length->setText(lengthText(std::hypot(span.x(), span.y())));
    m_distanceX->setText(lengthText(span.x()));
    m_distanceY->setText(lengthText(span.y()));
    m_angle->setText(formatNumber(qRadiansToDegrees(std::atan2(span.y(), span.x()))) + u'°');
    m_lastSpan->show();
}

QString CreateCurveForm::lengthText(double millimetres) const
{
    return formatDimension(millimetres, m_displayMM) + ' ' + unitName(m_displayMM);
}
