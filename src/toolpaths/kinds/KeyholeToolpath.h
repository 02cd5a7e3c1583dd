#pragma once

#include "toolpaths/LinkedToolpath.h"

/// Cuts the slots by which a board hangs on screw heads: down at the centre of each vector, along and back.
class KeyholeToolpath : public LinkedToolpath {
public:
    KeyholeToolpath(ToolpathDocument* document, const QString& uuid);
    KeyholeToolpath(const KeyholeToolpath& other, const QString& uuid);
    static std::shared_ptr<KeyholeToolpath> create(ToolpathDocument* document, const QString& uuid);

    const char* typeIdLiteral() const override { return "keyhole_toolpath"; }
    const char* typeDisplayName() const override { return "Keyhole Toolpath"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override;
    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override;

    double length() const { return m_length; }
    /// The direction of the slot in degrees, counter-clockwise from the X axis. It is not angle().
    double keyholeAngle() const { return m_keyholeAngle; }
    void setLength(double length) { m_length = length; }
    void setKeyholeAngle(double degrees) { m_keyholeAngle = degrees; }

private:
    void writeExtraJson(QJsonObject& json) const override;
    bool readExtraJson(const QJsonObject& json, int version) override;

    double m_length = 12.7;
    double m_keyholeAngle = 90.0;
};
