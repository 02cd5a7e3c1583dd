#pragma once

#include "toolpaths/LinkedToolpath.h"

/// Removes the bulk of the material above the relief, level by level, and leaves a margin for finishing.
class Rough3DToolpath : public LinkedToolpath {
public:
    Rough3DToolpath(ToolpathDocument* document, const QString& uuid);
    Rough3DToolpath(const Rough3DToolpath& other, const QString& uuid);
    static std::shared_ptr<Rough3DToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "rough_3d_toolpath"; }
    const char* typeDisplayName() const override { return "3D Rough Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    bool usesModel() const override { return true; }
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;
};
