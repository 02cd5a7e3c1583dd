/*
 * Builds the form that asks for items to be aligned or spaced. It moves nothing itself: the icon
 * buttons emit doAlign with an alignment and the reference chosen at that moment, or doSpace with
 * a direction, and the receiver does the work. The form's owner can switch off the last-selection
 * reference and hide the spacing group.
 */
#include "commands/design/transform/AlignForm.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString iconPath(const QString& icon)
{
    // Names a file in the Qt resources: align_center becomes
    // :/qml/images/cmd-icons/align_center.svg.
    return QString(":/qml/images/cmd-icons/%1.svg").arg(icon);
}

} // namespace

AlignForm::AlignForm(AlignReference reference)
    : SideForm(tr("Align / Space")), m_toStock(named<QRadioButton>("alignStock", tr("Align to Stock"))),
      m_toLast(named<QRadioButton>("alignToLast", tr("Align to Last Selection (Dotted Line)")))
{
    setObjectName("AlignForm");
    addAlignButtons();

    // Both radio buttons end up in one group box, where Qt keeps at most one of them checked.
    auto* references = new QVBoxLayout(addGroup(tr("Align Reference")));
    references->addWidget(m_toStock);
    references->addWidget(m_toLast);
    (reference == AlignReference::Stock ? m_toStock : m_toLast)->setChecked(true);

    // Kept, unlike the other rows, because enableSpacing shows or hides the whole group.
    m_spacing =
        addButtonRow(tr("Space Selection"),
                     {spaceButton(Qt::Horizontal, "spaceHor", "space_horizontal", tr("Space Items Horizontally")),
                      spaceButton(Qt::Vertical, "spaceVertical", "space_vertical", tr("Space Items Vertically"))});
    m_spacing->setObjectName("spaceGroup");

    connect(addButton(tr("Done"), "done"), &QPushButton::clicked, this, &AlignForm::done);
}

void AlignForm::addAlignButtons()
{
    using enum ALIGNMENT_TYPE;
    addButtonRow(tr("Align Centers"),
                 {alignButton(HORIZONTAL_CENTER, "centerH", "align_center_h", tr("Center Horizontally")),
                  alignButton(ALIGN_CENTER, "center", "align_center", tr("Center")),
                  alignButton(VERTICAL_CENTER, "centerV", "align_center_v", tr("Center Vertically"))});
    addButtonRow(tr("Align Inside Edge"),
                 {alignButton(ALIGN_LEFT, "insideLeft", "align_inside_left", tr("Inside Left")),
                  alignButton(ALIGN_TOP, "insideTop", "align_inside_top", tr("Inside Top")),
                  alignButton(ALIGN_BOTTOM, "insideBottom", "align_inside_bottom", tr("Inside Bottom")),
                  alignButton(ALIGN_RIGHT, "insideRight", "align_inside_right", tr("Inside Right"))});
    addButtonRow(tr("Align Outside Edge"),
                 {alignButton(OUTSIDE_LEFT, "outsideLeft", "align_outside_left", tr("Outside Left")),
                  alignButton(OUTSIDE_TOP, "outsideTop", "align_outside_top", tr("Outside Top")),
                  alignButton(OUTSIDE_BOTTOM, "outsideBottom", "align_outside_bottom", tr("Outside Bottom")),
                  alignButton(OUTSIDE_RIGHT, "outsideRight", "align_outside_right", tr("Outside Right"))});
}

void AlignForm::enableAlignToLast(bool enable)
{
    m_toLast->setEnabled(enable);
    // A disabled choice must not stay checked, or the buttons would go on sending it. Enabling it
    // again does not bring back the earlier choice.
    if (!enable)
        m_toStock->setChecked(true);
}

void AlignForm::enableSpacing(bool enable)
{
    m_spacing->setVisible(enable);
}

QPushButton* AlignForm::alignButton(ALIGNMENT_TYPE alignment, const QString& name, const QString& icon,
                                    const QString& toolTip)
{
    QPushButton* button = makeIconButton(name, iconPath(icon), toolTip);
    // Fires on the press, not on the release. The alignment is fixed when the button is made,
    // while the reference is read at each press.
    connect(button, &QPushButton::pressed, this, [this, alignment] {
        emit doAlign(alignment, m_toStock->isChecked() ? AlignReference::Stock : AlignReference::LastSelection);
    });
    return button;
}

QPushButton* AlignForm::spaceButton(Qt::Orientation direction, const QString& name, const QString& icon,
                                    const QString& toolTip)
{
    QPushButton* button = makeIconButton(name, iconPath(icon), toolTip);
    // Spacing takes no reference, so the radio buttons have no say here.
    connect(button, &QPushButton::pressed, this, [this, direction] { emit doSpace(direction); });
    return button;
}

QGroupBox* AlignForm::addButtonRow(const QString& title, std::initializer_list<QPushButton*> buttons)
{
    QGroupBox* group = addGroup(title);
    auto* row = new QHBoxLayout(group);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    // The stretch takes the spare width, so the buttons stay together at the start of the row.
    row->addStretch();
    return group;
}
