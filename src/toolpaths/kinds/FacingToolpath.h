/*
 * Combines the settings shared through LinkedToolpath with a calculation that leaves the toolpath
 * itself unchanged and returns its moves and preview as a result. The class adds no fields, so a
 * clone needs only the base class's copy and a new uuid.
 */
#pragma once

#include "toolpaths/LinkedToolpath.h"

/// Lowers the surface of the stock inside closed vectors with parallel rows, level by level.
class FacingToolpath : public LinkedToolpath {
public:
    FacingToolpath(ToolpathDocument* document, const QString& uuid);
    FacingToolpath(const FacingToolpath& other, const QString& uuid);
    static std::shared_ptr<FacingToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "facing_toolpath"; }
    const char* typeDisplayName() const override { return "Facing Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;
};
