#pragma once

#include <QString>

#include <atomic>

/// `pattern` filled with the number of toolpaths of that kind named so far in this process, this one included.
template <typename Kind>
QString nextDefaultName(const char* pattern)
{
    static std::atomic<int> named{0};
    return QString::fromLatin1(pattern).arg(++named);
}
