/*
 * Lays out a docked form as a heading, a scrolling body and a row of buttons, with the spare
 * height collected underneath. The constructor builds this frame once, and the add methods then
 * append to the body's layout or to the button row. BodyArea asks for the body's full height but
 * accepts none at all, which makes it the part that gives way when the form is low.
 */
#include "forms/SideForm.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int Margin = 12;

/// Asks for the full height of its widget, and scrolls only when it is given less.
class BodyArea : public QScrollArea {
public:
    explicit BodyArea(QLayout* body)
    {
        auto* content = new QWidget;
        // The content widget takes over the layout, so whatever is added to the body later becomes
        // its child and scrolls with it.
        content->setLayout(body);
        setWidget(content);
        // The content follows the width of the area, so long texts wrap instead of running out of
        // sight where no horizontal bar can reach them.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override
    {
        const QSize hint = widget()->sizeHint();
        // Wrapped text grows taller as it gets narrower, so the height is worked out for the
        // present width. QScrollArea's own hint is capped, and would make a long form scroll even
        // with room to spare.
        return {hint.width(), widget()->hasHeightForWidth() ? widget()->heightForWidth(width()) : hint.height()};
    }

    // The width cannot go below the content's, as there is no sideways scrolling; the height may
    // shrink to 0.
    QSize minimumSizeHint() const override { return {widget()->minimumSizeHint().width(), 0}; }

protected:
    bool event(QEvent* event) override
    {
        // New content or a new width can change the wrapped height, so the outer layout has to ask
        // for the size hint again.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            updateGeometry();
        return QScrollArea::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        // The combo boxes are added after this area is built, so they are looked up when it is
        // shown. Installing the same filter again on a later show does not double it.
        for (QComboBox* combo : findChildren<QComboBox*>())
            combo->installEventFilter(this);
        QScrollArea::showEvent(event);
    }

    // Scrolling through a form must not change the choices that pass under the pointer.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // When everything fits there is nothing to scroll, and the combo boxes keep their usual
        // wheel behaviour.
        if (event->type() != QEvent::Wheel || !qobject_cast<QComboBox*>(watched) || verticalScrollBar()->maximum() == 0)
            return QScrollArea::eventFilter(watched, event);
        // Returning true keeps the event from the combo box, and ignoring it lets Qt offer it to
        // the parents, so that the form scrolls.
        event->ignore();
        return true;
    }

    // Left to itself it would swallow the arrow keys that a form may want.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

} // namespace

SideForm::SideForm(const QString& title, QWidget* parent)
    : QWidget(parent), m_title(named<QLabel>("title", title)), m_body(new QVBoxLayout), m_buttons(new QHBoxLayout)
{
    setTitleStyle(m_title);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    // This stretch comes before any button, so the buttons added later gather at the far end of
    // the row.
    m_buttons->addStretch();

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(Margin, 0, Margin, 0);
    heading->addWidget(m_title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, Margin);
    layout->setSpacing(Margin);
    layout->addLayout(heading);
    layout->addWidget(new BodyArea(m_body));
    layout->addLayout(m_buttons);
    // The only item with a stretch factor, so it takes the spare height and the body does not pull
    // away from the buttons.
    layout->addStretch(1);
    m_body->setContentsMargins(Margin, 0, Margin, 0);
    m_body->setSpacing(8);
    m_buttons->setContentsMargins(Margin, 0, Margin, 0);
    m_buttons->setSpacing(6);
}

// The pane around the form would otherwise give it its full height, and scroll the buttons out of sight.
int SideForm::heightForWidth(int) const
{
    // The body adds nothing to this minimum, so it covers the heading, the buttons and the spacing
    // around them.
    return minimumSizeHint().height();
}

void SideForm::setTitle(const QString& title)
{
    m_title->setText(title);
}

QLabel* SideForm::addText(const QString& text, const QString& objectName)
{
    auto* label = named<QLabel>(objectName, text);
    label->setWordWrap(true);
    m_body->addWidget(label);
    return label;
}

QGroupBox* SideForm::addGroup(const QString& title, const QString& objectName)
{
    auto* group = named<QGroupBox>(objectName, title);
    m_body->addWidget(group);
    return group;
}

FieldGrid* SideForm::addFields(const QString& title, const QString& objectName)
{
    // The object name goes to the group box, so it has an effect only together with a title.
    if (!title.isEmpty())
        return new FieldGrid(addGroup(title, objectName));
    auto* grid = new FieldGrid;
    m_body->addLayout(grid);
    return grid;
}

QPushButton* SideForm::addButton(const QString& text, const QString& objectName)
{
    auto* button = named<QPushButton>(objectName, text);
    m_buttons->addWidget(button);
    return button;
}

QDialogButtonBox* SideForm::addOkCancel()
{
    auto* buttons = named<QDialogButtonBox>("buttonBox", QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->addWidget(buttons);
    return buttons;
}
