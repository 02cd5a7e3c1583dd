/*
 * Stacks two pages, the tabs and a scroll area for one command's form, and switches between them.
 * dock() brings up the form; the tabs return through release(), or through the form's destroyed
 * signal if something else deletes it. A released form lives on, hidden and marked, until the
 * event loop deletes it.
 */
#include "app/LeftPane.h"

#include "forms/Widgets.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int NarrowestPane = 260;
constexpr char DiscardedProperty[] = "discardedForm";

QString tabTitle(LeftPane::Tab tab)
{
    switch (tab) {
    case LeftPane::Tab::Design:
        return LeftPane::tr("Design");
    case LeftPane::Tab::Model:
        return LeftPane::tr("Model");
    case LeftPane::Tab::Toolpaths:
        return LeftPane::tr("Toolpaths");
    }
    return {};
}

} // namespace

LeftPane::LeftPane(QWidget* parent)
    : QStackedWidget(parent), m_tabs(named<QTabWidget>("leftTabs")), m_formArea(named<QScrollArea>("formArea"))
{
    setObjectName("leftPane");
    m_tabs->setDocumentMode(true);
    m_tabs->setMinimumWidth(NarrowestPane);
    m_formArea->setWidgetResizable(true);
    m_formArea->setFrameShape(QFrame::NoFrame);
    addWidget(m_tabs);
    addWidget(m_formArea);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { emit tabChanged(currentTab()); });
}

LeftPane::~LeftPane()
{
    // The children go after the members do, and must not call back then.
    m_tabs->disconnect(this);
    if (m_form)
        m_form->disconnect(this);
}

void LeftPane::addTab(Tab tab, QWidget* page)
{
    // Recorded first, because adding the first page makes the tab widget emit currentChanged at
    // once, and currentTab() then looks here.
    m_tabOrder.append(tab);
    m_tabs->addTab(page, tabTitle(tab));
    m_tabs->setMinimumWidth(std::max(NarrowestPane, m_tabs->minimumSizeHint().width()));
}

LeftPane::Tab LeftPane::currentTab() const
{
    // With no tabs the index is -1, and value() falls back to Design.
    return m_tabOrder.value(m_tabs->currentIndex(), Tab::Design);
}

void LeftPane::dock(QWidget* form, CadCommandEx* owner)
{
    m_form = form;
    m_owner = owner;
    connect(form, &QObject::destroyed, this, &LeftPane::showTabs);
    m_formArea->setWidget(form);
    fitFormToContents();
    setCurrentWidget(m_formArea);
}

void LeftPane::release()
{
    if (!m_form)
        return;
    // The scroll area would delete the form at once when given the next, perhaps in the middle of one of its slots.
    QWidget* form = m_form;
    // Otherwise the later deletion would call showTabs() and push aside a form docked in the
    // meantime.
    form->disconnect(this);
    showTabs();
    m_formArea->takeWidget();
    // takeWidget() leaves the form without a parent, so the pane becomes its owner until it is
    // deleted.
    form->setParent(this);
    discard(form);
}

void LeftPane::showTabs()
{
    m_form = nullptr;
    m_owner = nullptr;
    m_formArea->setMinimumWidth(0);
    setCurrentWidget(m_tabs);
}

void LeftPane::fitFormToContents()
{
    if (!m_form)
        return;
    // Brings the layout up to date now, as the size hints below could still be those of the old
    // contents.
    if (m_form->layout())
        m_form->layout()->activate();
    const int formWidth = std::max(m_form->minimumSizeHint().width(), m_form->minimumWidth());
    // The scroll bar's width is counted even while it is hidden: a form of 300 pixels and a bar of
    // 14 give 314.
    m_formArea->setMinimumWidth(formWidth + m_formArea->verticalScrollBar()->sizeHint().width());
    m_form->updateGeometry();
}

void LeftPane::discard(QWidget* form)
{
    form->setProperty(DiscardedProperty, true);
    form->hide();
    form->deleteLater();
}

bool LeftPane::isDiscarded(const QObject* form)
{
    return form->property(DiscardedProperty).toBool();
}
