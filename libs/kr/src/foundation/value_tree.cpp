/*
 * Stores settings as nodes whose kind says which of the value fields counts. The setters go
 * through Reset, which assigns a fresh node first, so nothing of an earlier kind lingers. The
 * getters check the kind, convert if asked and write the output only on success. Writing by
 * operator[] creates nodes on the way down, while Get leaves the tree as it is.
 */
#include "foundation/value_tree.h"

#include "foundation/Str.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kr {

namespace {

/// Like atof, but the decimal point does not depend on the locale.
double LeadingNumber(std::string text)
{
    trim(text);
    // from_chars accepts no plus sign, so one is skipped. "+2.5mm" gives 2.5; text that starts
    // with no number leaves the value at 0.
    const char* start = text.data() + (text.starts_with('+') ? 1 : 0);
    double value = 0.0;
    std::from_chars(start, text.data() + text.size(), value);
    return value;
}

} // namespace

value_tree::value_tree(const value_tree& other)
    : kind(other.kind), int_value(other.int_value), double_value(other.double_value), text(other.text)
{
    // A unique_ptr cannot be copied, so each child is cloned, which recurses through the whole
    // subtree.
    for (const auto& [key, child] : other.children)
        children.emplace(key, std::make_unique<value_tree>(*child));
}

// The parameter owns its children apart from this node, so replacing the old ones may destroy the
// node it was taken from without harm.
value_tree& value_tree::operator=(value_tree other)
{
    kind = other.kind;
    int_value = other.int_value;
    double_value = other.double_value;
    text = std::move(other.text);
    children = std::move(other.children);
    return *this;
}

value_tree& value_tree::operator[](const std::string& key)
{
    if (kind != Type::Map)
        SetMap();
    auto& child = children[key];
    // A new key starts with an empty pointer. It is filled at once, because Get and the copy
    // constructor dereference the entries unchecked.
    if (!child)
        child = std::make_unique<value_tree>();
    return *child;
}

const value_tree& value_tree::Get(const std::string& key) const
{
    // One static node serves every missing key, also on nodes that are not maps, so chained calls
    // of Get need no checks in between.
    static const value_tree nullNode;
    const auto found = children.find(key);
    return found != children.end() ? *found->second : nullNode;
}

bool value_tree::GetBool(bool& out, bool convert) const
{
    if (kind != Type::Bool && !convert)
        return false;
    // Strings, maps and null nodes give no bool, even with conversion.
    if (HoldsInteger())
        out = int_value != 0;
    else if (kind == Type::Double)
        out = double_value != 0.0;
    else
        return false;
    return true;
}

bool value_tree::GetInt(int& out, bool convert) const
{
    using limits = std::numeric_limits<int>;

    if (kind != Type::Int && !convert)
        return false;
    // NaN and doubles outside the range of int fail the comparisons and end in false. Rounding
    // down turns -2.5 into -3. A string without leading digits gives 0 and still counts as
    // success.
    if (HoldsInteger())
        out = int_value;
    else if (kind == Type::Double && double_value >= limits::min() && double_value <= limits::max())
        out = static_cast<int>(std::floor(double_value));
    else if (kind == Type::String)
        out = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    else
        return false;
    return true;
}

bool value_tree::GetUInt(unsigned& out, bool convert) const
{
    int bits = 0;
    // Conversion is always on for GetInt, which would otherwise refuse the UInt kind. The bits
    // survive the detour: 4000000000 is held as -294967296 and is cast back to 4000000000.
    if ((kind != Type::UInt && !convert) || !GetInt(bits, true))
        return false;
    out = static_cast<unsigned>(bits);
    return true;
}

bool value_tree::GetDouble(double& out, bool convert) const
{
    if (kind != Type::Double && !convert)
        return false;
    if (kind == Type::Double)
        out = double_value;
    else if (HoldsInteger())
        out = int_value;
    else if (kind == Type::String)
        out = LeadingNumber(text);
    else
        return false;
    return true;
}

bool value_tree::GetString(std::string& out) const
{
    if (kind != Type::String)
        return false;
    out = text;
    return true;
}

bool value_tree::GetWString(std::wstring& out) const
{
    if (kind != Type::String)
        return false;
    out = utf8ToWString(text);
    return true;
}

void value_tree::SetBool(bool value)
{
    Reset(Type::Bool);
    int_value = value ? 1 : 0;
}

void value_tree::SetInt(int value)
{
    Reset(Type::Int);
    int_value = value;
}

void value_tree::SetUInt(unsigned value)
{
    Reset(Type::UInt);
    int_value = static_cast<int>(value);
}

void value_tree::SetDouble(double value)
{
    Reset(Type::Double);
    double_value = value;
}

void value_tree::SetString(std::string value)
{
    Reset(Type::String);
    text = std::move(value);
}

void value_tree::SetWString(const std::wstring& value)
{
    SetString(wstringToUtf8(value));
}

void value_tree::SetMap()
{
    Reset(Type::Map);
}

void value_tree::Clear()
{
    Reset(Type::Null);
}

// The children go too, so references to descendants obtained earlier dangle after any setter.
void value_tree::Reset(Type newKind)
{
    *this = value_tree();
    kind = newKind;
}

} // namespace kr
