#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QUuid>

#include <array>

/// A new random UUID (version 4) in braces: the identity of an element, layer, group, tool or toolpath.
inline QString newUuidString()
{
    // An id must be unique, not secret. QUuid::createUuid asks the kernel for every one, which is most of the cost
    // of a large import; the global generator is seeded from the system once.
    constexpr int VersionByte = 6;
    constexpr int VariantByte = 8;
    std::array<quint32, 4> words{};
    QRandomGenerator::global()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof words);
    bytes[VersionByte] = static_cast<char>((bytes[VersionByte] & 0x0F) | 0x40);
    bytes[VariantByte] = static_cast<char>((bytes[VariantByte] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString();
}
