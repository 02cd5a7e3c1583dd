#pragma once

// A kit for building small panels in code: boxes and grids that add widgets and return handles to them.
// Like the handles, a builder owns nothing and does nothing once its layout is gone.

#include "forms/QuiHandles.h"

#include <QStringList>

class QBoxLayout;

/// The widgets that can be added to both a box and a grid.
class QuiContainer {
public:
    virtual ~QuiContainer() = default;

    /// Takes ownership of the widget, and puts it after the previous one in the tab order.
    QuiHandle add(QWidget* widget) { return place<QuiHandle>(widget); }
    QuiHandle label(const QString& text);
    QuiHandle lineEdit();
    QuiDoubleEdit doubleEdit();
    QuiButton button(const QString& text);
    QuiCheckBox checkBox(const QString& text);
    QuiCombo combo(const QStringList& items);

    QLayout* layout() const { return m_layout; }
    /// The widget that holds the layout; null for a box inside a box.
    QWidget* widget() const { return m_container; }

protected:
    QuiContainer() = default;
    QuiContainer(QWidget* container, QLayout* layout) : m_container(container), m_layout(layout) {}

    virtual void insert(QWidget* widget) = 0;

private:
    template <class Handle>
    Handle place(QWidget* widget)
    {
        return adopt(widget) ? Handle(widget, m_layout) : Handle();
    }
    bool adopt(QWidget* widget);

    QPointer<QWidget> m_container;
    QPointer<QLayout> m_layout;
    QPointer<QWidget> m_lastWidget;
};

/// Fills its rows from left to right.
class QuiGrid : public QuiContainer {
public:
    QuiGrid() = default;
    QuiGrid(QWidget* container, int columns);

    QuiGrid& skip(int cells = 1);
    QuiGrid& setSpacing(int spacing);
    QuiGrid& hide();

private:
    void insert(QWidget* widget) override;

    int m_columns = 1;
    int m_nextCell = 0;
};

/// A column or a row.
class QuiBox : public QuiContainer {
public:
    QuiBox() = default;
    /// Lays the widget out as an expanding column.
    explicit QuiBox(QWidget* widget);

    QuiBox column();
    QuiBox row();
    /// A column in a group box.
    QuiBox group(const QString& title);
    /// In a group box when there is a title.
    QuiGrid grid(int columns, const QString& title = {});
    /// A label in the style of a form's title.
    QuiHandle title(const QString& text);

    QuiBox& setMargins(int margin);
    /// A fixed gap.
    QuiBox& spacer(int size);
    QuiBox& stretch(int factor = 1);
    QuiBox& onEscape(std::function<void()> handler);

private:
    QuiBox(QWidget* container, QLayout* layout) : QuiContainer(container, layout) {}

    void insert(QWidget* widget) override;
    QuiBox subBox(QBoxLayout* child);
    QBoxLayout* box() const;
};
