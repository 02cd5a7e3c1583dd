#include "forms/MoveForm.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

QPointF rectAnchorPoint(const QRectF& rect, RectAnchor anchor)
{
    // QRectF calls the smaller y its top.
    switch (anchor) {
    case RectAnchor::NorthWest:
        return rect.bottomLeft();
    case RectAnchor::NorthEast:
        return rect.bottomRight();
    case RectAnchor::SouthEast:
        return rect.topRight();
    case RectAnchor::SouthWest:
        return rect.topLeft();
    case RectAnchor::Center:
        break;
    }
    return rect.center();
}

MoveForm::MoveForm(const CADDoc* doc)
    : TransformForm(tr("Move")), m_anchors(addAnchorButtons()), m_fields(addFields(tr("Position"))),
      m_x(m_fields, tr("X"), "xValue", doc, CoordinateRange), m_y(m_fields, tr("Y"), "yValue", doc, CoordinateRange)
{
    setObjectName("MoveForm");
    connect(m_anchors, &QButtonGroup::idClicked, this, &MoveForm::anchorChanged);
    for (QLineEdit* field : {m_x.edit(), m_y.edit()}) {
        watch(field, [this] {
            if (m_x.read() && m_y.read())
                emit apply();
        });
    }
}

QButtonGroup* MoveForm::addAnchorButtons()
{
    auto* buttons = new QButtonGroup(this);
    auto* grid = new QGridLayout(addGroup(tr("Anchor")));
    grid->setAlignment(Qt::AlignCenter);
    const auto add = [&](RectAnchor anchor, const QString& name, const QString& toolTip, int row, int column) {
        auto* button = named<QRadioButton>(name);
        button->setToolTip(toolTip);
        button->setAccessibleName(toolTip);
        button->setChecked(anchor == RectAnchor::SouthWest);
        buttons->addButton(button, static_cast<int>(anchor));
        grid->addWidget(button, row, column);
    };
    add(RectAnchor::NorthWest, "nw", tr("Top Left"), 0, 0);
    add(RectAnchor::NorthEast, "ne", tr("Top Right"), 0, 2);
    add(RectAnchor::Center, "cen", tr("Center"), 1, 1);
    add(RectAnchor::SouthWest, "sw", tr("Bottom Left"), 2, 0);
    add(RectAnchor::SouthEast, "se", tr("Bottom Right"), 2, 2);
    return buttons;
}

RectAnchor MoveForm::anchor() const
{
    return static_cast<RectAnchor>(m_anchors->checkedId());
}

void MoveForm::loadValues(const QPointF& position)
{
    m_x.setValue(position.x());
    m_y.setValue(position.y());
    setNotChanged();
}
