#pragma once

#include <QString>
#include <QUuid>

/// A new random UUID in braces: the identity of an element, layer, group, tool or toolpath.
inline QString newUuidString()
{
    return QUuid::createUuid().toString();
}
