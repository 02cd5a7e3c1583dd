#pragma once

#include <QStringView>

/// Reads a text once from front to back, minding letter case. A failed search moves nothing.
/// The text must outlive the scanner.
class StringScanner {
public:
    explicit StringScanner(QStringView text) : m_rest(text) {}

    /// Moves just past the next `needle`.
    bool findAfter(QStringView needle)
    {
        const qsizetype index = m_rest.indexOf(needle);
        if (index >= 0)
            dropConsumed(index + needle.size());
        return index >= 0;
    }

    /// Moves past `needle` if that is what comes next.
    bool skipIfAt(QStringView needle) { return m_rest.startsWith(needle) && findAfter(needle); }

    /// Moves onto the next `delimiter` and returns the text before it; empty when there is none.
    QStringView readUntil(QStringView delimiter)
    {
        const QStringView text = m_rest.first(qMax(0, m_rest.indexOf(delimiter)));
        dropConsumed(text.size());
        return text;
    }

private:
    void dropConsumed(qsizetype count) { m_rest = m_rest.sliced(count); }

    QStringView m_rest;
};
