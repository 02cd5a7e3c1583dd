#pragma once

#include <memory>
#include <string>

#include "foundation/Dimension.h"

class COutput;
class CTool;

namespace kr {
class progress;
class value_tree;
} // namespace kr

/// A self-contained machining operation: it holds its tool and settings, calculates moves, writes them to an output
/// and saves itself as a value tree. One thread at a time may use it.
class CMachineOp {
public:
    virtual ~CMachineOp() = default;

    /// Writes nothing unless the operation is enabled and visible. The caller has set up the tool and the rates, and
    /// has the cutter at the retract height. False when cancelled.
    virtual bool Output(COutput& output, const std::shared_ptr<kr::progress>& progress) = 0;
    /// Drops the calculated moves.
    virtual void Reset() = 0;
    /// An operation with the same settings, which shares the tool.
    virtual std::shared_ptr<CMachineOp> Clone() const = 0;

    virtual std::wstring GetName() const = 0;
    /// The kind's name in the registry.
    virtual const char* GetTypeKey() const = 0;
    /// The key under which the kind's default settings are stored.
    virtual const char* GetDefaultsKey() const = 0;
    virtual bool IsFinishPass() const { return true; }
    virtual bool NeedsModel() const { return true; }

    /// Makes `tree` a map of the settings, with lengths and rates in millimetres.
    virtual kr::value_tree& ToJson(kr::value_tree& tree) const;
    /// Applies every value that can be read; a missing or unreadable one leaves its setting as it was.
    virtual bool FromJson(const kr::value_tree& tree) = 0;

    std::shared_ptr<CTool> GetTool() const { return tool; }
    /// Takes the tool's spindle speed too. An empty pointer leaves the tool as it was.
    virtual void SetTool(std::shared_ptr<CTool> value);
    int GetRPM() const { return rpm; }
    virtual void SetRPM(int value) { rpm = value; }

    virtual kr::Dimension GetFeedrate() const { return feedrate; }
    virtual void SetFeedrate(kr::Dimension value) { feedrate = value; }
    void SetFeedrate(double millimetresPerMinute) { SetFeedrate(kr::Dimension::FromMM(millimetresPerMinute)); }
    kr::Dimension GetPlungerate() const { return plungerate; }
    virtual void SetPlungerate(kr::Dimension value) { plungerate = value; }
    void SetPlungerate(double millimetresPerMinute) { SetPlungerate(kr::Dimension::FromMM(millimetresPerMinute)); }
    kr::Dimension GetTolerance() const { return tolerance; }
    /// Raised to 0.001 mm when it is smaller.
    virtual void SetTolerance(kr::Dimension value);

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    /// Unlike the enabled flag, this one is not saved.
    bool IsVisible() const { return visible; }
    virtual void SetVisible(bool value) { visible = value; }

    std::string GetUuid() const { return id; }
    /// An id of fewer than six characters is replaced by a new one.
    void SetId(std::string value);
    /// The description, or without one the kind's name.
    std::wstring GetDisplayName() const { return description.empty() ? GetName() : description; }
    void SetDescription(std::wstring value) { description = std::move(value); }

    /// Whether the moves need to be calculated again.
    bool IsDirty() const { return dirty; }
    void SetDirty() { dirty = true; }
    void ClearDirty() { dirty = false; }

protected:
    CMachineOp();
    CMachineOp(const CMachineOp&) = default;
    CMachineOp& operator=(const CMachineOp&) = default;

    static constexpr int Inch = kr::Dimension::Inches;

    /// What every kind saves alike: all that is held here, but for the feed rate and the enabled flag.
    void WriteShared(kr::value_tree& tree) const;
    /// False when the tolerance, the plunge rate or the spindle speed is missing.
    bool ReadShared(const kr::value_tree& tree);

    /// Stores a setting on which the moves depend.
    template <typename Value>
    void Change(Value& setting, const Value& value)
    {
        setting = value;
        SetDirty();
    }

    std::shared_ptr<CTool> tool;
    kr::Dimension feedrate{Inch, 1.0};
    kr::Dimension plungerate{Inch, 1.0};
    kr::Dimension tolerance{Inch, 0.001};
    int rpm = 5000;
    bool enabled = true;
    bool visible = true;

private:
    std::string id;
    std::wstring description;
    bool dirty = true;
};
