#pragma once

#include <QHostAddress>

#include <chrono>

/// Where and how patiently the machine link talks to Runvel. The defaults are the protocol's.
struct MachineLinkSettings {
    quint16 runvelPort = 6280;
    quint16 discoveryPort = 6290;
    QHostAddress discoveryAddress{QHostAddress::AnyIPv4};
    std::chrono::milliseconds tick{1000};
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds replyTimeout{10000};
};
