/*
 * Reads each setting through an overload for its type and gathers the outcomes in one shared flag,
 * which a failed read clears and no later success restores.
 */
#include "operations/SavedSettings.h"

void SettingsReader::operator()(const char* key, bool& setting, Types types)
{
    foundAll &= tree.Get(key).GetBool(setting, types == Types::Converted);
}

void SettingsReader::operator()(const char* key, int& setting)
{
    foundAll &= tree.Get(key).GetInt(setting, /*convert*/ true);
}

void SettingsReader::operator()(const char* key, unsigned& setting)
{
    foundAll &= tree.Get(key).GetUInt(setting, /*convert*/ true);
}

void SettingsReader::operator()(const char* key, double& setting, Types types)
{
    foundAll &= tree.Get(key).GetDouble(setting, types == Types::Converted);
}

void SettingsReader::operator()(const char* key, kr::Dimension& setting, Types types)
{
    // The number goes into a local first, so the dimension changes only after a successful read.
    if (double millimetres = 0.0; tree.Get(key).GetDouble(millimetres, types == Types::Converted))
        setting = kr::Dimension::FromMM(millimetres);
    else
        foundAll = false;
}
