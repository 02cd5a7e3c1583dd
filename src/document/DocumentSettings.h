#pragma once

#include <QPointF>
#include <QString>

/// What the user chose last, from which a new document starts. Lengths are millimetres; the members are named like
/// the keys of the settings file, and their initial values are those of a first run.
struct LastUsedValues {
    bool lastFileMM = false;
    QString lastMaterial;
    QString lastMachine;
    QString lastMachineType;
    double lastWidth = 203.2;
    double lastHeight = 203.2;
    double lastThickness = 25.4;
    int lastModelResolution = 0;
    QPointF lastZeroXY;
    double lastZeroZ = 0.0;
    double retractHeight = 12.7;
    bool gridEnabled = true;
    double gridSpacingMM = 6.0;
    double gridSpacingInch = 6.35;
};

/// The part of the application's settings that a document reads and writes.
class DocumentSettings {
public:
    virtual ~DocumentSettings() = default;

    virtual LastUsedValues lastUsedValues() const = 0;
    /// The grid spacing is remembered apart for each display unit, in millimetres both times.
    virtual void setGridSpacingMM(double spacing) = 0;
    virtual void setGridSpacingInch(double spacing) = 0;
};

/// Settings that are stored nowhere, for a document that has no application around it.
class TransientSettings final : public DocumentSettings {
public:
    LastUsedValues lastUsedValues() const override { return values; }
    void setGridSpacingMM(double spacing) override { values.gridSpacingMM = spacing; }
    void setGridSpacingInch(double spacing) override { values.gridSpacingInch = spacing; }

    LastUsedValues values;
};
