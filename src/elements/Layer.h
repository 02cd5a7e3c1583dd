#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <utility>
#include <vector>

/// A layer of the design, copied by value. The empty id is a valid one: the default layer has it.
struct Layer {
    /// With a fresh id.
    Layer();
    explicit Layer(QString id) : uuid(std::move(id)) {}

    bool isVisible() const { return visible; }
    /// The view draws a black layer with its ordinary pen.
    bool isBlack() const { return red <= 0 && green <= 0 && blue <= 0; }

    bool operator==(const Layer&) const = default;

    QString uuid;
    QString name;
    int red = 0;
    int green = 0;
    int blue = 0;
    bool visible = true;
    bool locked = false; ///< its elements cannot be selected
};

QJsonObject layerToJson(const Layer& layer);
/// Overwrites every field, with defaults for what is missing or of another type. False when a colour is a number
/// outside 0 to 255; the field is then the nearest valid value.
bool layerFromJson(const QJsonObject& json, Layer& layer);

/// The sixteen colours that new layers take in turn, each as its name and 0xRRGGBB.
const std::vector<std::pair<const char*, int>>& defaultLayerColors();

Q_DECLARE_METATYPE(Layer)
