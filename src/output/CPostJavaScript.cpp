#include "output/CPostJavaScript.h"

#include "foundation/Log.h"
#include "foundation/Str.h"
#include "machining/CTool.h"
#include "output/PostText.h"
#include "output/ScriptEngine.h"

#include <QFile>

#include <filesystem>

namespace {

void logScriptError(const std::string& message)
{
    logErrorFmt("CPostJavaScript Error: {}", message.c_str());
}

} // namespace

CPostJavaScript::CPostJavaScript() : script(std::make_unique<ScriptEngine>())
{
    script->defineFunction("writeLn", [this](std::string_view line) { writeLine(line); });
    script->defineFunction("log", [this](std::string_view line) { logLine(line); });
}

CPostJavaScript::~CPostJavaScript()
{
    // A script's finalizers may still call back while its interpreter goes.
    started = false;
}

bool CPostJavaScript::loadScript(const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return failLoading(source.errorString().toStdString());
    return loadText(source.readAll().toStdString());
}

bool CPostJavaScript::loadText(const std::string& text)
{
    error.clear();
    if (const auto failure = script->evaluate(text))
        return failLoading(*failure);

    const auto read = [this](const char* name, std::string& field) {
        field = script->stringGlobal(name).value_or(field);
    };
    read("description", metadata.description);
    read("notes", metadata.notes);
    read("extension", metadata.extension);
    read("vendor", metadata.vendor);
    return true;
}

bool CPostJavaScript::failLoading(const std::string& message)
{
    error = message;
    metadata.description = "Error Loading Post";
    metadata.notes = "ERROR: " + message;
    logScriptError(message);
    return false;
}

void CPostJavaScript::record(const std::optional<std::string>& failure)
{
    if (failure)
        error += *failure + '\n';
}

template <class Value>
void CPostJavaScript::publish(const std::string& name, const Value& value)
{
    if (error.empty())
        record(script->setGlobal(name.c_str(), value));
}

void CPostJavaScript::publishBox(const std::string& prefix, const Point& min, const Point& max)
{
    if (!accepts(min) || !accepts(max))
        return;
    for (const auto& [name, corner] : {std::pair(prefix + "Min", min), std::pair(prefix + "Max", max)}) {
        publish(name + "X", toMillimetres(corner.x));
        publish(name + "Y", toMillimetres(corner.y));
        publish(name + "Z", toMillimetres(corner.z));
    }
}

void CPostJavaScript::publishTool(const CTool& tool)
{
    const ToolSizes sizes = sizesInMillimetres(tool);
    if (!accepts({sizes.diameter, sizes.fluteLength, sizes.cornerRadius, tool.GetTaperAngle()}))
        return;
    publish("toolNumber", static_cast<double>(tool.GetToolNumber()));
    publish("toolDiameter", sizes.diameter);
    publish("toolFluteLength", sizes.fluteLength);
    publish("toolCornerRadius", sizes.cornerRadius);
    publish("toolAngle", tool.GetTaperAngle());
    publish("toolDescription", wstringToUtf8(tool.description));
}

void CPostJavaScript::Begin()
{
    PostProcessor::Begin();
    file = std::ofstream();
    publish("outputMetric", outputMetric);
}

bool CPostJavaScript::OpenFile(const std::wstring& path)
{
    Begin();
    if (error.empty())
        file.open(std::filesystem::path(wstringToUtf8(path)));
    started = file.is_open();
    return started;
}

bool CPostJavaScript::Close()
{
    if (!error.empty())
        return false;
    if (started) {
        runEnding("onClose()");
        closeFile();
        runEnding("onTerminate()");
    }
    started = false;
    kr::LogInfo("CPostJavaScript LOG:");
    kr::LogInfo(log);
    return error.empty();
}

void CPostJavaScript::runEnding(const char* code)
{
    if (!error.empty())
        return;
    if (const auto failure = script->evaluate(code)) {
        error = *failure;
        logScriptError(error);
    }
}

void CPostJavaScript::closeFile()
{
    if (!file.is_open())
        return;
    file.close();
    if (file.fail())
        record("The G-code file could not be written");
}

void CPostJavaScript::SetStock(const Point& min, const Point& max)
{
    publishBox("stock", min, max);
}

void CPostJavaScript::SetBounds(const Point& min, const Point& max)
{
    publishBox("bounds", min, max);
}

void CPostJavaScript::SetSourceFilename(const std::string& name)
{
    publish("sourceFilename", SanitizePostText(name));
}

void CPostJavaScript::SetHome(const Point&)
{
    kr::LogFixme(__LINE__, __FILE__, "Unimplemented CPostJavaScript::SetHome()");
}

bool CPostJavaScript::Open()
{
    if (running())
        record(script->call("onOpen"));
    return running();
}

void CPostJavaScript::Retract()
{
    feed(Point(position.XY(), retractHeight), feedRate);
}

void CPostJavaScript::Plunge(double z)
{
    feed(Point(position.XY(), toMillimetres(z)), plungeRate);
}

void CPostJavaScript::Linear(const Point& to)
{
    feed(toMillimetres(to), feedRate);
}

void CPostJavaScript::Rapid(const Point& to)
{
    rapid(toMillimetres(to));
}

void CPostJavaScript::RapidZ(double z)
{
    rapid(Point(position.XY(), toMillimetres(z)));
}

void CPostJavaScript::RapidXY(const Point& to)
{
    if (!running() || !accepts({to.x, to.y}))
        return;
    position = Point(toMillimetres(to).XY(), position.z);
    record(script->call("onRapid", {position.x, position.y}));
}

void CPostJavaScript::feed(const Point& to, double rate)
{
    if (!running() || !accepts(to))
        return;
    position = to;
    record(script->call("onLinear", {to.x, to.y, to.z, rate}));
}

void CPostJavaScript::rapid(const Point& to)
{
    if (!running() || !accepts(to))
        return;
    position = to;
    record(script->call("onRapid", {to.x, to.y, to.z}));
}

bool CPostJavaScript::ToolChange(std::shared_ptr<CTool> tool)
{
    if (!running() || !tool)
        return false;
    publishTool(*tool);
    publish("forceToolChange", takeTool(tool));
    if (running())
        record(script->call("onSection"));
    if (running())
        record(script->call("onSpindleSpeed", {static_cast<double>(tool->GetRPM())}));
    return running();
}

bool CPostJavaScript::Comment(const char* text)
{
    if (const std::string safe = SanitizePostText(text); running() && !safe.empty())
        record(script->call("onComment", {safe}));
    return running();
}

void CPostJavaScript::writeLine(std::string_view line)
{
    if (!running() || isBlankLine(line))
        return;
    if (file.is_open())
        file << line << '\n';
    else
        program.append(line).push_back('\n');
}

void CPostJavaScript::logLine(std::string_view line)
{
    if (started && !isBlankLine(line))
        log.append(line).push_back('\n');
}
