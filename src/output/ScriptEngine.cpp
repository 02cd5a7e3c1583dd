/*
 * Runs scripts in one Duktape heap and returns what they throw as text. The public calls wrap
 * their Duktape work in a lambda for protectedRun(), which runs it under duk_safe_call. In the
 * other direction, defineFunction() stores a C++ function in `functions` and gives its index to
 * the script function as the magic number; callFromScript() finds the engine through a hidden
 * global and the function through that index.
 */
#include "output/ScriptEngine.h"

#include <duktape.h>

namespace {

constexpr const char* EngineKey = DUK_HIDDEN_SYMBOL("engine");

void push(duk_context* context, const ScriptEngine::Value& value)
{
    if (const auto* number = std::get_if<double>(&value))
        duk_push_number(context, *number);
    else if (const auto* text = std::get_if<std::string_view>(&value))
        duk_push_lstring(context, text->data(), text->size());
    else
        duk_push_boolean(context, std::get<bool>(value));
}

} // namespace

/// Duktape leaves a failing `action` by longjmp: it must hold nothing with a destructor while it calls Duktape.
template <class Action>
ScriptEngine::Failure ScriptEngine::protectedRun(Detail detail, Action action)
{
    if (!context)
        return "The script interpreter could not be started";

    const auto run = [](duk_context*, void* data) -> duk_ret_t {
        (*static_cast<Action*>(data))();
        return 0;
    };
    Failure failure;
    // One result is asked for, so exactly one value is left on the stack, be it the error or a
    // filler, and the single pop below balances both cases.
    if (duk_safe_call(context, run, &action, 0, 1) != DUK_EXEC_SUCCESS) {
        failure = detail == Detail::Stack ? duk_safe_to_stacktrace(context, -1) : duk_safe_to_string(context, -1);
        if (failure->empty())
            failure = "Error";
    }
    duk_pop(context);
    return failure;
}

ScriptEngine::ScriptEngine() : context(duk_create_heap_default())
{
    protectedRun(Detail::Message, [this] {
        duk_push_pointer(context, this);
        duk_put_global_string(context, EngineKey);
    });
}

ScriptEngine::~ScriptEngine()
{
    duk_destroy_heap(context);
}

void ScriptEngine::defineFunction(const char* name, TextFunction function)
{
    // Stored first, because the index is taken from the new size: the first function gets 0.
    functions.push_back(std::move(function));
    protectedRun(Detail::Message, [&] {
        duk_push_c_function(context, callFromScript, DUK_VARARGS);
        duk_set_magic(context, -1, static_cast<duk_int_t>(functions.size() - 1));
        duk_put_global_string(context, name);
    });
}

int ScriptEngine::callFromScript(duk_context* caller)
{
    // A call without arguments is ignored, as there would be no value at index -1 to convert.
    if (duk_get_top(caller) == 0)
        return 0;
    duk_size_t length = 0;
    const char* text = duk_to_lstring(caller, -1, &length);
    duk_get_global_string(caller, EngineKey);
    if (auto* engine = static_cast<ScriptEngine*>(duk_get_pointer(caller, -1)))
        engine->functions[duk_get_current_magic(caller)]({text, length});
    return 0;
}

ScriptEngine::Failure ScriptEngine::evaluate(std::string_view code)
{
    return protectedRun(Detail::Message, [&] { duk_eval_lstring(context, code.data(), code.size()); });
}

ScriptEngine::Failure ScriptEngine::call(const char* function, std::initializer_list<Value> arguments)
{
    return protectedRun(Detail::Stack, [&] {
        duk_get_global_string(context, function);
        // Checked here so that the error names the missing function.
        if (!duk_is_callable(context, -1))
            duk_error_raw(context, DUK_ERR_TYPE_ERROR, nullptr, 0, "%s is not a function", function);
        for (const Value& argument : arguments)
            push(context, argument);
        duk_call(context, static_cast<duk_idx_t>(arguments.size()));
    });
}

ScriptEngine::Failure ScriptEngine::setGlobal(const char* name, const Value& value)
{
    return protectedRun(Detail::Message, [&] {
        push(context, value);
        duk_put_global_string(context, name);
    });
}

std::optional<std::string> ScriptEngine::stringGlobal(const char* name)
{
    // Lives outside the action, so that a jump out of it skips no destructor. It stays empty when
    // reading the global throws.
    std::optional<std::string> text;
    protectedRun(Detail::Message, [&] {
        duk_get_global_string(context, name);
        if (const char* value = duk_get_string(context, -1))
            text = value;
    });
    return text;
}
