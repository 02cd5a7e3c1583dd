#pragma once

// The small values that QuiBox and QuiGrid return for the widgets they add. A handle owns nothing and may outlive
// its widget, after which it does nothing. Operations return the handle, so that calls chain.

#include "foundation/ExpressionContext.h"

#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <limits>
#include <memory>

class QLineEdit;

/// What every kind of handle can do.
template <class Self>
class QuiBasicHandle {
public:
    QuiBasicHandle() = default;
    QuiBasicHandle(QWidget* widget, QLayout* owner) : m_widget(widget), m_owner(owner) {}

    QWidget* widget() const { return m_widget; }

    Self& setName(const QString& objectName)
    {
        return with<QWidget>([&](QWidget* widget) { widget->setObjectName(objectName); });
    }
    Self& setEnabled(bool enabled)
    {
        return with<QWidget>([&](QWidget* widget) { widget->setEnabled(enabled); });
    }
    /// Centres the widget across its box's direction.
    Self& centerInBox()
    {
        return with<QWidget>([&](QWidget* widget) {
            if (m_owner)
                m_owner->setAlignment(widget, m_owner->inherits("QHBoxLayout") ? Qt::AlignVCenter : Qt::AlignHCenter);
        });
    }

protected:
    /// Calls `action` if the widget is alive and of that type.
    template <class Widget, class Action>
    Self& with(const Action& action)
    {
        if (auto* widget = qobject_cast<Widget*>(m_widget))
            action(widget);
        return static_cast<Self&>(*this);
    }

private:
    QPointer<QWidget> m_widget;
    QPointer<QLayout> m_owner;
};

/// A label, a line edit or any other widget.
class QuiHandle : public QuiBasicHandle<QuiHandle> {
public:
    using QuiBasicHandle::QuiBasicHandle;

    /// For a label or a line edit; never looks like an edit.
    QuiHandle& setText(const QString& text);
    /// Called only when the text has changed. What the handler makes of the text is shown.
    QuiHandle& onEditingFinished(std::function<void(QString&)> handler);
    /// For a length; "=" also ends the editing.
    QuiHandle& installExpressionFilter(ExpressionContextConstPtr context, bool metric);
    QuiHandle& onLinkClicked(std::function<void()> handler);
};

class QuiButton : public QuiBasicHandle<QuiButton> {
public:
    using QuiBasicHandle::QuiBasicHandle;

    QuiButton& onClicked(std::function<void()> handler);
};

class QuiCheckBox : public QuiBasicHandle<QuiCheckBox> {
public:
    using QuiBasicHandle::QuiBasicHandle;

    QuiCheckBox& setChecked(bool checked);
    QuiCheckBox& onToggled(std::function<void(bool)> handler);
};

class QuiCombo : public QuiBasicHandle<QuiCombo> {
public:
    using QuiBasicHandle::QuiBasicHandle;

    QuiCombo& setCurrentIndex(int index);
    /// The handler may change the index, to refuse a choice.
    QuiCombo& onIndexChanged(std::function<void(int&)> handler);
};

/// A line edit that shows a number with a fixed count of decimals.
class QuiDoubleEdit : public QuiBasicHandle<QuiDoubleEdit> {
public:
    using QuiBasicHandle::QuiBasicHandle;

    QuiDoubleEdit& setDecimals(int decimals);
    QuiDoubleEdit& setValue(double value);
    /// Called only when the number has changed. The handler may change it, to clamp it for instance.
    QuiDoubleEdit& onEditingFinished(std::function<void(double&)> handler);
    /// For a length, whose value stays in display units; "=" also ends the editing.
    QuiDoubleEdit& installExpressionFilter(ExpressionContextConstPtr context, bool metric);

private:
    struct State {
        void updateText(QLineEdit* edit);

        int decimals = 2;
        double value = std::numeric_limits<double>::quiet_NaN();
        QString lastText;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
