#pragma once

#include <QHash>
#include <QObject>

#include <functional>

/// Gives single letters to a running command ahead of the window's shortcuts, whatever the modifiers.
/// Keys typed into a text field or a combo box are left alone.
class ShortcutFilter : public QObject {
    Q_OBJECT

public:
    explicit ShortcutFilter(QWidget* parent);

    void addShortcut(QChar letter, std::function<void()> handler);
    /// While active, it covers the parent and everything in it.
    void setActive(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool covers(const QObject* object) const;

    QHash<int, std::function<void()>> m_handlers;
};

/// Whether the widget takes letters as text.
bool isTextInput(const QObject* widget);
