#pragma once

#include <map>
#include <memory>
#include <string>

namespace kr {

/// A tree of named settings, in memory only. A node holds nothing, one scalar, one string or a map of children.
/// Copies are deep.
class value_tree {
public:
    enum class Type { Bool = 1, Int = 2, UInt = 3, Double = 4, String = 5, Map = 7, Null = 8 };

    value_tree() = default;
    value_tree(const value_tree& other);
    value_tree(value_tree&&) = default;
    /// The source may be a descendant of this node.
    value_tree& operator=(value_tree other);

    Type type() const { return kind; }

    /// The child for writing, made if it is missing. A node that is not a map is emptied and becomes one.
    value_tree& operator[](const std::string& key);
    /// The child for reading; a missing key gives a null node.
    const value_tree& Get(const std::string& key) const;

    // A getter that cannot give its kind of value returns false and leaves `out` alone. With `convert`, scalars stand
    // in for each other, and numbers are also read from strings; doubles become integers by rounding down.
    bool GetBool(bool& out, bool convert) const;
    bool GetInt(int& out, bool convert) const;
    bool GetUInt(unsigned& out, bool convert) const;
    bool GetDouble(double& out, bool convert) const;
    bool GetString(std::string& out) const;
    bool GetWString(std::wstring& out) const;

    // Each replaces all that the node held.
    void SetBool(bool value);
    void SetInt(int value);
    void SetUInt(unsigned value);
    void SetDouble(double value);
    void SetString(std::string value);
    void SetWString(const std::wstring& value);
    void SetMap();
    void Clear();

private:
    void Reset(Type newKind);
    bool HoldsInteger() const { return kind == Type::Bool || kind == Type::Int || kind == Type::UInt; }

    Type kind = Type::Null;
    int int_value = 0; ///< Also a bool, and the bits of an unsigned.
    double double_value = 0.0;
    std::string text;
    std::map<std::string, std::unique_ptr<value_tree>> children;
};

} // namespace kr
