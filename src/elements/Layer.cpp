/*
 * Gives layers their ids, their JSON form and the default colours. Reading fills in the whole
 * layer first, and its result then depends on the three colour channels alone.
 */
#include "elements/Layer.h"

#include "cad2d/Uuid.h"

#include <algorithm>

namespace {

constexpr int BrightestChannel = 255;

bool channelFromJson(const QJsonValue& json, int& channel)
{
    // The unclamped value is kept for the range test: 300 is stored as 255 and reported as false,
    // -5 as 0 and false. A missing channel is accepted as 0, but a string or null is not.
    const double value = json.toDouble();
    channel = std::clamp(json.toInt(), 0, BrightestChannel);
    if (json.isUndefined())
        return true;
    return json.isDouble() && value >= 0.0 && value <= BrightestChannel;
}

} // namespace

Layer::Layer() : uuid(newUuidString()) {}

QJsonObject layerToJson(const Layer& layer)
{
    return {{"uuid", layer.uuid}, {"name", layer.name},   {"visible", layer.visible}, {"locked", layer.locked},
            {"red", layer.red},   {"green", layer.green}, {"blue", layer.blue}};
}

bool layerFromJson(const QJsonObject& json, Layer& layer)
{
    layer.uuid = json["uuid"].toString();
    layer.name = json["name"].toString();
    layer.visible = json["visible"].toBool(true);
    layer.locked = json["locked"].toBool(false);
    // Each channel is read before the results are combined. Calls chained with && would stop at
    // the first failure and leave the later channels unread.
    const bool red = channelFromJson(json["red"], layer.red);
    const bool green = channelFromJson(json["green"], layer.green);
    const bool blue = channelFromJson(json["blue"], layer.blue);
    return red && green && blue;
}

const std::vector<std::pair<const char*, int>>& defaultLayerColors()
{
    static const std::vector<std::pair<const char*, int>> colors = {
        {"Black", 0x000000}, {"Olive", 0x808000},       {"Aqua", 0x00FFFF},     {"Green", 0x008000},
        {"Teal", 0x008080},  {"Navy", 0x000080},        {"Lime", 0x00FF00},     {"Purple", 0x800080},
        {"Gold", 0xFFD700},  {"DeepSkyBlue", 0x00BFFF}, {"DeepPink", 0xFF1493}, {"Gray", 0x808080},
        {"Red", 0xFF0000},   {"Maroon", 0x800000},      {"Yellow", 0xFFFF00},   {"Silver", 0xC0C0C0},
    };
    return colors;
}
