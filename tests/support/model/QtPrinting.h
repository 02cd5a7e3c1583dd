/*
 * Converts Qt values to doctest strings through QDebug, so a further type needs just an empty
 * specialisation that inherits the shared convert().
 */
#pragma once

// Lets doctest show Qt's values when a check fails.

#include <doctest/doctest.h>

#include <QDebug>
#include <QRectF>
#include <QStringList>

template <class Value>
struct PrintedByQt {
    static doctest::String convert(const Value& value)
    {
        QString text;
        // The temporary QDebug dies with this statement, so its output is in the text before it is
        // read.
        QDebug(&text).noquote().nospace() << value;
        return text.toUtf8().constData();
    }
};

template <>
struct doctest::StringMaker<QString> : PrintedByQt<QString> {
};
template <>
struct doctest::StringMaker<QStringList> : PrintedByQt<QStringList> {
};
template <>
struct doctest::StringMaker<QPointF> : PrintedByQt<QPointF> {
};
template <>
struct doctest::StringMaker<QRectF> : PrintedByQt<QRectF> {
};
