#pragma once

#include <QStringList>

/// What a toolpath machines: the elements with these ids or, when there are none, all that lies on these layers.
struct ToolpathSelection {
    QStringList elements;
    QStringList layers;

    bool operator==(const ToolpathSelection&) const = default;
};
