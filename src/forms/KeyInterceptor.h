#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

/// Offers every key press of the program to a handler first, for as long as it lives; true swallows the key.
/// Keys aimed at a modal dialog or a popup are left to those.
class KeyInterceptor : public QObject {
    Q_OBJECT

public:
    KeyInterceptor(QObject* parent, std::function<bool(QKeyEvent*)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QKeyEvent*)> m_handler;
    bool m_swallowNextPress = false;
    bool m_offered = false;
};
