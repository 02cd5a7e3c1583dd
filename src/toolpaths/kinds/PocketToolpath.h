#pragma once

#include "toolpaths/LinkedToolpath.h"

/// What a pocket adds to the common cut settings.
struct PocketOptions {
    double restDiameter = 6.35; ///< Of the larger tool that cleared the pocket before.
    bool restEnabled = false;   ///< Clear only what that tool left.
    bool useParallel = false;   ///< Rows, instead of rings that follow the walls.
    bool climb = false;
};

/// Clears the whole area inside closed vectors, in depth passes.
class PocketToolpath : public LinkedToolpath {
public:
    PocketToolpath(ToolpathDocument* document, const QString& uuid);
    PocketToolpath(const PocketToolpath& other, const QString& uuid);
    static std::shared_ptr<PocketToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "pocket_toolpath"; }
    const char* typeDisplayName() const override { return "Pocket Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;

    double restDiameter() const { return m_options.restDiameter; }
    bool restEnabled() const { return m_options.restEnabled; }
    bool useParallel() const { return m_options.useParallel; }
    bool climb() const { return m_options.climb; }
    void setRestDiameter(double diameter) { m_options.restDiameter = diameter; }
    void setRestEnabled(bool enabled) { m_options.restEnabled = enabled; }
    void setUseParallel(bool parallel) { m_options.useParallel = parallel; }
    void setClimb(bool climb) { m_options.climb = climb; }

private:
    void writeExtraJson(QJsonObject& json) const override;
    bool readExtraJson(const QJsonObject& json, int version) override;

    PocketOptions m_options;
};
