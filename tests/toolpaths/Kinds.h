#pragma once

// Toolpaths described by their stored keys, calculated without a document and cut into a Stock.

#include "foundation/progress.h"
#include "support/Shapes.h"
#include "support/Stock.h"
#include "toolpaths/IToolpath.h"
#include "toolpaths/ToolpathInputs.h"
#include "toolpaths/ToolpathResult.h"
#include "toolpaths/ToolpathTypes.h"

#include <doctest/doctest.h>

#include <cmath>

namespace kinds {

inline constexpr double JobThickness = 10.0;
inline constexpr double JobClearance = 5.0;

inline QJsonObject tool(vlTool::Type type, double diameter, double angle = 0.0, double cornerRadius = 0.0)
{
    vlTool tool;
    tool.setNumber(201);
    tool.setType(type);
    tool.setDiameter(diameter);
    tool.setAngle(angle);
    tool.setCornerRadius(cornerRadius);
    tool.setLength(20.0);
    return toolToJson(tool);
}

inline QJsonObject endMill(double diameter)
{
    return tool(vlTool::Type::EndMill, diameter);
}

inline QJsonObject ballMill(double diameter)
{
    return tool(vlTool::Type::BallMill, diameter);
}

/// A flat end whose rim is rounded: an engraver is the kind of tool that keeps a corner radius of its own.
inline QJsonObject bullNose(double diameter, double cornerRadius)
{
    return tool(vlTool::Type::Engraver, diameter, 0.0, cornerRadius);
}

/// 12 mm wide, with flanks at 45 degrees.
inline QJsonObject veeBit()
{
    return tool(vlTool::Type::Vee, 12.0, 45.0);
}

inline QJsonObject with(QJsonObject json, const QJsonObject& changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change)
        json[change.key()] = change.value();
    return json;
}

/// A new toolpath that cuts 5 mm deep in steps of 2 with a 6 mm end mill, unless `keys` say otherwise.
inline std::shared_ptr<IToolpath> make(const QString& type, const QJsonObject& keys = {})
{
    const QJsonObject speeds = speedsToJson({.feedrate = 1200.0, .plungerate = 300.0, .rpm = 18000});
    const QJsonObject common{{"tool", endMill(6.0)}, {"speeds", speeds}, {"speeds_pocket", speeds}, {"end_depth", "5"},
                             {"stepdown", 2.0},      {"stepover", 2.5},  {"depth_per_pass", 2.0}};
    const auto fresh = createToolpath(nullptr, type, "uuid");
    REQUIRE(fresh);
    return toolpathFromJson(nullptr, with(with(fresh->toJson(), common), keys));
}

inline ToolpathInputs design(shapes::Outlines outlines)
{
    auto context = std::make_shared<ExpressionContext>();
    context->variables.addVariable("t", "Thickness", JobThickness);
    ToolpathInputs inputs;
    inputs.outlines = std::move(outlines);
    inputs.expressionContext = context;
    inputs.thickness = JobThickness;
    inputs.tolerance = 0.01;
    inputs.retractHeight = JobClearance;
    return inputs;
}

/// Below the top of the stock: a plain 7 mm down, with a round hill at (20, 15) that rises to 1 mm down.
inline double hillHeight(const Point2d& place)
{
    return -7.0 + 6.0 * std::exp(-place.DistanceSquared({20, 15}) / 80.0);
}

/// A rectangle of 40 by 30 around the hill.
inline ToolpathInputs hill()
{
    constexpr double cell = 0.25;
    constexpr double margin = 10.0;
    ToolpathInputs inputs = design({shapes::rectangle(0, 0, 40, 30)});
    inputs.reliefGrid = art::ReliefGrid(cell, 1.0, 240, 200);
    inputs.reliefGrid.originX = inputs.reliefGrid.originY = -margin;
    auto relief = std::make_shared<art::relief>(inputs.reliefGrid.countX, inputs.reliefGrid.countY, 0.0f);
    for (int y = 0; y < relief->height(); ++y) {
        for (int x = 0; x < relief->width(); ++x)
            relief->set(x, y, static_cast<float>(JobThickness + hillHeight({x * cell - margin, y * cell - margin})));
    }
    inputs.relief = relief;
    return inputs;
}

inline ToolpathResultPtr calculate(const QString& type, const QJsonObject& keys, const ToolpathInputs& inputs)
{
    return make(type, keys)->calculate(inputs, kr::progress::Create());
}

inline ToolpathMoveList movesOf(const QString& type, const QJsonObject& keys, const ToolpathInputs& inputs)
{
    const ToolpathResultPtr result = calculate(type, keys, inputs);
    REQUIRE_MESSAGE(!result->failed(), result->message);
    return result->moves;
}

inline Stock machine(const QString& type, const QJsonObject& keys, const ToolpathInputs& inputs,
                     const Cutter& cutter = Cutter::flat(6.0))
{
    Stock stock = Stock::around(inputs.outlines, cutter);
    stock.run(movesOf(type, keys, inputs), JobClearance);
    return stock;
}

} // namespace kinds
