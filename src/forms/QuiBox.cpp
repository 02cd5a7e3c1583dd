/*
 * Builds panels by putting new widgets into a layout and returning a handle for each. Adding goes
 * through adopt(), which calls the subclass's insert() to place the widget and then links it into
 * the tab order. Nested boxes and grids are builders of their own, each with its own layout and
 * its own last widget. A builder without a layout hands out empty handles and empty builders, so
 * chained calls need no checks.
 */
#include "forms/QuiBox.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int PanelMargin = 12;

} // namespace

QuiHandle QuiContainer::label(const QString& text)
{
    return add(new QLabel(text));
}

QuiHandle QuiContainer::lineEdit()
{
    return add(new QLineEdit);
}

QuiDoubleEdit QuiContainer::doubleEdit()
{
    return place<QuiDoubleEdit>(new QLineEdit);
}

QuiButton QuiContainer::button(const QString& text)
{
    auto* button = new QPushButton(text);
    // Sets the focus policy whatever the platform style prefers, so that both Tab and a click
    // reach the button.
    button->setFocusPolicy(Qt::StrongFocus);
    return place<QuiButton>(button);
}

QuiCheckBox QuiContainer::checkBox(const QString& text)
{
    return place<QuiCheckBox>(new QCheckBox(text));
}

QuiCombo QuiContainer::combo(const QStringList& items)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    return place<QuiCombo>(combo);
}

bool QuiContainer::adopt(QWidget* widget)
{
    // The caller has already given the widget away, so it must be deleted here when no layout can
    // take it.
    if (!m_layout) {
        delete widget;
        return false;
    }
    // This has to come first: the layout gives the widget its parent, and setTabOrder() needs both
    // widgets in the same window.
    insert(widget);
    // Widgets that take no focus, such as plain labels, are passed over, so an edit after a label
    // is linked to the edit before it.
    if (widget->focusPolicy() != Qt::NoFocus) {
        if (m_lastWidget)
            QWidget::setTabOrder(m_lastWidget, widget);
        m_lastWidget = widget;
    }
    return true;
}

// The column count is raised to at least 1, because insert() divides by it.
QuiGrid::QuiGrid(QWidget* container, int columns)
    : QuiContainer(container, new QGridLayout(container)), m_columns(std::max(1, columns))
{
    const int margin = qobject_cast<QGroupBox*>(container) ? PanelMargin : 0;
    layout()->setContentsMargins(margin, margin, margin, margin);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QuiGrid& QuiGrid::skip(int cells)
{
    // A negative count is ignored, since going back would put two widgets in one cell.
    m_nextCell += std::max(0, cells);
    return *this;
}

QuiGrid& QuiGrid::setSpacing(int spacing)
{
    if (layout())
        layout()->setSpacing(spacing);
    return *this;
}

QuiGrid& QuiGrid::hide()
{
    if (widget())
        widget()->hide();
    return *this;
}

void QuiGrid::insert(QWidget* widget)
{
    // Cells are numbered row by row: with 3 columns, cell 7 goes to row 2, column 1, both counted
    // from 0.
    static_cast<QGridLayout*>(layout())->addWidget(widget, m_nextCell / m_columns, m_nextCell % m_columns);
    ++m_nextCell;
}

QuiBox::QuiBox(QWidget* widget) : QuiContainer(widget, new QVBoxLayout(widget))
{
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMargins(PanelMargin);
}

QuiBox QuiBox::column()
{
    return box() ? subBox(new QVBoxLayout) : QuiBox();
}

QuiBox QuiBox::row()
{
    return box() ? subBox(new QHBoxLayout) : QuiBox();
}

QuiBox QuiBox::group(const QString& title)
{
    // add() deletes the group box if this box's layout is gone, so the handle's widget decides
    // whether there is anything to fill.
    QWidget* container = add(new QGroupBox(title)).widget();
    return container ? QuiBox(container, new QVBoxLayout(container)).setMargins(PanelMargin) : QuiBox();
}

QuiGrid QuiBox::grid(int columns, const QString& title)
{
    QWidget* container = add(title.isEmpty() ? new QWidget : new QGroupBox(title)).widget();
    return container ? QuiGrid(container, columns) : QuiGrid();
}

QuiHandle QuiBox::title(const QString& text)
{
    auto* label = named<QLabel>("title", text);
    label->setWordWrap(true);
    setTitleStyle(label);
    return add(label);
}

QuiBox& QuiBox::setMargins(int margin)
{
    if (box())
        box()->setContentsMargins(margin, margin, margin, margin);
    return *this;
}

QuiBox& QuiBox::spacer(int size)
{
    if (box())
        box()->addSpacing(size);
    return *this;
}

QuiBox& QuiBox::stretch(int factor)
{
    if (box())
        box()->addStretch(factor);
    return *this;
}

QuiBox& QuiBox::onEscape(std::function<void()> handler)
{
    if (widget())
        ::onEscape(widget(), std::move(handler));
    return *this;
}

void QuiBox::insert(QWidget* widget)
{
    box()->addWidget(widget);
}

QuiBox QuiBox::subBox(QBoxLayout* child)
{
    // The child joins the parent layout while still empty, so widgets added to it later find their
    // parent widget through it. It has no container of its own, which makes onEscape() do nothing
    // on such a box.
    box()->addLayout(child);
    return QuiBox(nullptr, child);
}

QBoxLayout* QuiBox::box() const
{
    // The cast holds because the constructors are given only box layouts. A layout that is gone
    // gives null.
    return static_cast<QBoxLayout*>(layout());
}
