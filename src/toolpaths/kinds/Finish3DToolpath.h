/*
 * Ties the shared tool settings to a calculation that needs a relief as well as closed vectors.
 * The class keeps no fields of its own, and its one addition to loading is a step that adapts
 * settings from older data.
 */
#pragma once

#include "toolpaths/LinkedToolpath.h"

/// Follows the surface of the relief in parallel rows, inside closed vectors.
class Finish3DToolpath : public LinkedToolpath {
public:
    Finish3DToolpath(ToolpathDocument* document, const QString& uuid);
    Finish3DToolpath(const Finish3DToolpath& other, const QString& uuid);
    static std::shared_ptr<Finish3DToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "finish_3d_toolpath"; }
    const char* typeDisplayName() const override { return "3D Finish Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    // This holds whatever the settings are, since calculate() refuses to run without a relief.
    bool usesModel() const override { return true; }
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;

private:
    bool readExtraJson(const QJsonObject& json, int version) override;
};
