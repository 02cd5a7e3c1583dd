#pragma once

#include <QPointer>
#include <QStackedWidget>

class CadCommandEx;
class QScrollArea;
class QTabWidget;

/// The left side of the window: the tabs or, in their place, the form of the running command.
class LeftPane : public QStackedWidget {
    Q_OBJECT

public:
    enum class Tab { Design, Model, Toolpaths };
    Q_ENUM(Tab)

    explicit LeftPane(QWidget* parent = nullptr);
    ~LeftPane() override;

    /// Takes the page. Tabs appear in the order of adding.
    void addTab(Tab tab, QWidget* page);
    /// Design when there are no tabs.
    Tab currentTab() const;

    /// Takes the form and shows it. The place must be free.
    void dock(QWidget* form, CadCommandEx* owner);
    /// Frees the place and discards the form.
    void release();
    /// Both are null while the tabs show.
    QWidget* form() const { return m_form; }
    CadCommandEx* formOwner() const { return m_owner; }
    /// Makes room for a form whose contents have changed.
    void fitFormToContents();

    /// Has a form deleted once control is back in the event loop.
    static void discard(QWidget* form);
    static bool isDiscarded(const QObject* form);

signals:
    void tabChanged(LeftPane::Tab tab);

private:
    void showTabs();

    QTabWidget* m_tabs;
    QList<Tab> m_tabOrder;
    QScrollArea* m_formArea;
    QPointer<QWidget> m_form;
    CadCommandEx* m_owner = nullptr;
};
