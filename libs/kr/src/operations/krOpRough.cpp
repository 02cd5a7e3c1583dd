// The settings of the roughing operation; krOpRoughLevels.cpp calculates it.

#include "operations/krOpRough.h"

#include "operations/OperationRegistry.h"
#include "operations/SavedSettings.h"

namespace {
const OperationRegistration<krOpRough> registration;
}

void krOpRough::Reset()
{
    // An operation without its moves must not pass for a calculated one, so a reset also marks it
    // dirty.
    MoveListOp::Reset();
    SetDirty();
}

kr::value_tree& krOpRough::ToJson(kr::value_tree& tree) const
{
    CMachineOp::ToJson(tree);
    tree["stepover"].SetDouble(stepover.ToMM());
    tree["stepdown"].SetDouble(stepdown.ToMM());
    tree["stockToLeave"].SetDouble(stockToLeave.ToMM());
    tree["entryAngle"].SetDouble(entryAngle);
    tree["millType"].SetUInt(static_cast<unsigned>(millType));
    tree["conformal"].SetBool(followSurface);
    tree["contourPath"].SetBool(offsetClearing);
    tree["enableRamping"].SetBool(rampedEntry);
    return tree;
}

bool krOpRough::FromJson(const kr::value_tree& tree)
{
    // These two keys have a reader whose FoundAll is not asked, so a map without them still loads.
    // The defaults are set first, or values from an earlier load would remain.
    entryAngle = DefaultEntryAngle;
    rampedEntry = false;
    SettingsReader readOptional(tree);
    readOptional("entryAngle", entryAngle);
    readOptional("enableRamping", rampedEntry);

    SettingsReader read(tree);
    read("feedrate", feedrate);
    read("stepover", stepover);
    read("stepdown", stepdown);
    read("stockToLeave", stockToLeave);
    read("enabled", enabled, SettingsReader::Types::Exact);
    read("conformal", followSurface, SettingsReader::Types::Exact);
    read("contourPath", offsetClearing, SettingsReader::Types::Exact);
    int millCode = static_cast<int>(millType);
    read("millType", millCode);
    // Only 0 means climb; any other code, such as 7, gives conventional.
    millType = millCode == 0 ? MillType::Climb : MillType::Conventional;
    // Fails if a key of the second reader is missing, but the settings read so far stay changed.
    return ReadShared(tree) && read.FoundAll();
}
