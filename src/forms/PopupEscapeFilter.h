#pragma once

#include <QObject>

/// For as long as it lives, Escape in an open popup closes just that popup. Left alone, a combo box closes its list as
/// soon as Qt looks for a shortcut, and the key goes on to cancel the form around it.
class PopupEscapeFilter : public QObject {
public:
    explicit PopupEscapeFilter(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
