#pragma once

#include "machining/ToolInfo.h"
#include "machining/ToolSpeeds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class CTool;

/// The short description of a cutter that the machining engines take.
using CutterSpec = ToolInfo;

/// A cutting tool as the user knows it: its shape, its place in a catalogue, and the feeds and speeds recommended for
/// it. Toolpaths and libraries hold tools by value. Lengths are millimetres, rates millimetres per minute.
class vlTool : public QObject {
    Q_OBJECT

public:
    enum class Type { EndMill = 0, BallMill = 1, Vee = 2, Engraver = 3 };

    vlTool();
    /// An empty uuid is replaced by a fresh one.
    explicit vlTool(const QString& uuid);
    vlTool(const vlTool& other);
    static std::shared_ptr<vlTool> create(const QString& uuid = {});

    /// Overwrites even a read-only tool, and emits changed().
    vlTool& operator=(const vlTool& other);
    /// Numbers need only be nearly equal, and the read-only flag does not count.
    bool operator==(const vlTool& other) const;

    QString uuid() const { return m_fields.uuid; }
    QString model() const { return m_fields.model; }
    QString vendor() const { return m_fields.vendor; }
    QString url() const { return m_fields.url; }
    QString name() const { return m_fields.name; }
    int number() const { return m_fields.number; }
    Type type() const { return m_fields.type; }
    double diameter() const { return m_fields.diameter; }
    double overallLength() const { return m_fields.overallLength; }
    /// Degrees; half of a V-bit's included angle.
    double angle() const { return m_fields.angle; }
    /// The radius that cuts: 0 for an end mill, half the diameter for a ball mill, otherwise the stored one.
    double cornerRadius() const;
    double storedCornerRadius() const { return m_fields.cornerRadius; }
    int flutes() const { return m_fields.flutes; }
    /// The cutting length.
    double length() const { return m_fields.length; }
    bool displayMM() const { return m_fields.displayMM; }
    bool isReadOnly() const { return m_fields.readOnly; }
    double slotDepth() const { return m_fields.slotDepth; }
    double slotFeedrate() const { return m_fields.slotFeedrate; }
    int slotRpm() const { return m_fields.slotRpm; }
    double plungeRate() const { return m_fields.plungeRate; }
    double finishAllowance() const { return m_fields.finishAllowance; }
    double surfacingFeedrate() const { return m_fields.surfacingFeedrate; }
    int surfacingRpm() const { return m_fields.surfacingRpm; }
    /// Per cent of the diameter.
    double surfacingStepover() const { return m_fields.surfacingStepover; }

    // Each setter emits changed(); on a read-only tool it does nothing.
    void setUuid(const QString& uuid) { set(m_fields.uuid, uuid); }
    void setModel(const QString& model) { set(m_fields.model, model); }
    void setVendor(const QString& vendor) { set(m_fields.vendor, vendor); }
    void setUrl(const QString& url) { set(m_fields.url, url); }
    void setName(const QString& name) { set(m_fields.name, name); }
    void setNumber(int number) { set(m_fields.number, number); }
    void setType(Type type) { set(m_fields.type, type); }
    void setDiameter(double diameter) { set(m_fields.diameter, diameter); }
    void setOverallLength(double length) { set(m_fields.overallLength, length); }
    void setAngle(double degrees) { set(m_fields.angle, degrees); }
    void setCornerRadius(double radius) { set(m_fields.cornerRadius, radius); }
    void setFlutes(int flutes) { set(m_fields.flutes, flutes); }
    void setLength(double length) { set(m_fields.length, length); }
    void setDisplayMM(bool millimetres) { set(m_fields.displayMM, millimetres); }
    void setSlotDepth(double depth) { set(m_fields.slotDepth, depth); }
    void setSlotFeedrate(double rate) { set(m_fields.slotFeedrate, rate); }
    void setSlotRpm(int rpm) { set(m_fields.slotRpm, rpm); }
    void setPlungeRate(double rate) { set(m_fields.plungeRate, rate); }
    void setFinishAllowance(double allowance) { set(m_fields.finishAllowance, allowance); }
    void setSurfacingFeedrate(double rate) { set(m_fields.surfacingFeedrate, rate); }
    void setSurfacingRpm(int rpm) { set(m_fields.surfacingRpm, rpm); }
    void setSurfacingStepover(double percent) { set(m_fields.surfacingStepover, percent); }
    /// The one setter that also works on a read-only tool.
    void setReadOnly(bool readOnly);

    Q_INVOKABLE bool isFlat() const { return cornerRadius() <= 0.0; }
    Q_INVOKABLE bool isVee() const { return angle() > 0.0; }

    /// "end", "ball", "vee" or "engraver".
    QString typeName() const;
    /// The tool's name, or without one a label made of its number, type and size.
    QString displayName() const;

    /// A new tool for the machining core, in millimetres. The caller sets its spindle speed.
    std::shared_ptr<CTool> toCTool() const;
    CutterSpec cutterSpec() const;

signals:
    void changed();

private:
    struct Fields {
        QString uuid;
        QString model;
        QString vendor;
        QString url;
        QString name;
        int number = 0;
        Type type = Type::EndMill;
        double diameter = 0.0;
        double overallLength = 0.0;
        double angle = 0.0;
        double cornerRadius = 0.0;
        int flutes = 2;
        double length = 0.0;
        bool displayMM = false;
        bool readOnly = false;
        double slotDepth = 0.0;
        double slotFeedrate = 0.0;
        int slotRpm = 0;
        double plungeRate = 0.0;
        double finishAllowance = 0.0;
        double surfacingFeedrate = 0.0;
        int surfacingRpm = 0;
        double surfacingStepover = 0.0;
    };

    template <typename T>
    void set(T& field, const T& value)
    {
        if (isReadOnly())
            return;
        field = value;
        emit changed();
    }

    Fields m_fields;
};

QJsonObject toolToJson(const vlTool& tool);
vlTool toolFromJson(const QJsonObject& json);

/// Leaves out the read-only tools, which belong to the built-in libraries.
QJsonArray toolsToJson(const QList<vlTool>& tools);
/// Drops the tools without a number above 0.
QList<vlTool> toolsFromJson(const QJsonArray& json);

QJsonObject speedsToJson(const ToolSpeeds& speeds);
/// A missing value reads as 0.
ToolSpeeds speedsFromJson(const QJsonObject& json);
