/*
 * Adds a drill type and a peck distance to the settings that LinkedToolpath already holds. Both
 * are plain values that the next calculation reads, and the two extra JSON methods carry just
 * these fields.
 */
#pragma once

#include "toolpaths/LinkedToolpath.h"

/// The values are those stored in documents.
enum class DrillType { FullDepth = 0, Peck = 1, PeckWithFullRetract = 2 };

/// Drills a hole at the centre of every vector, in one plunge or in pecks.
class DrillingToolpath : public LinkedToolpath {
public:
    DrillingToolpath(ToolpathDocument* document, const QString& uuid);
    DrillingToolpath(const DrillingToolpath& other, const QString& uuid);

    const char* typeIdLiteral() const override { return "drilling_toolpath"; }
    const char* typeDisplayName() const override { return "Drilling Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;

    DrillType drillType() const { return m_drillType; }
    // Has no effect while the type is FullDepth.
    double peckDistance() const { return m_peckDistance; }
    // Leaves the peck distance alone, so it is still there when the type changes back.
    void setDrillType(DrillType type) { m_drillType = type; }
    void setPeckDistance(double distance) { m_peckDistance = distance; }

private:
    // Serves both a new toolpath and a file without the key.
    static constexpr double DefaultPeckDistance = 2.0;

    void writeExtraJson(QJsonObject& json) const override;
    bool readExtraJson(const QJsonObject& json, int version) override;

    double m_peckDistance = DefaultPeckDistance;
    DrillType m_drillType = DrillType::FullDepth;
};

std::shared_ptr<DrillingToolpath> createDrillingToolpath(ToolpathDocument* document, const QString& uuid);
