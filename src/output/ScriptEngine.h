#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct duk_hthread;

/// One Duktape interpreter. Everything that touches the script runs in protected mode, so that no script can end
/// the program, not even through a getter or a frozen global.
class ScriptEngine {
public:
    using Value = std::variant<double, bool, std::string_view>;
    /// What was thrown, as text; nothing when all went well.
    using Failure = std::optional<std::string>;
    /// Receives the last argument of a call from the script.
    using TextFunction = std::function<void(std::string_view)>;

    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    void defineFunction(const char* name, TextFunction function);
    Failure evaluate(std::string_view code);
    /// The failure of an error object is its stack.
    Failure call(const char* function, std::initializer_list<Value> arguments = {});
    Failure setGlobal(const char* name, const Value& value);
    /// Nothing unless the global is a string.
    std::optional<std::string> stringGlobal(const char* name);

private:
    enum class Detail { Message, Stack };

    template <class Action>
    Failure protectedRun(Detail detail, Action action);
    static int callFromScript(duk_hthread* caller);

    duk_hthread* context;
    std::vector<TextFunction> functions;
};
