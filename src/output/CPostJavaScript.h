#pragma once

#include "output/PostProcessor.h"

#include <QString>

#include <fstream>
#include <optional>

class ScriptEngine;

/// A post-processor whose G-code is written by a JavaScript definition; docs/post-processors.md describes those.
/// The first script failure is kept in errorText() and ends all output. Use a host from one thread at a time.
class CPostJavaScript : public PostProcessor {
public:
    CPostJavaScript();
    ~CPostJavaScript() override;

    /// Reads a definition from a file, or from a resource when `path` begins with a colon.
    bool loadScript(const QString& path);
    /// On failure the description and the notes tell the error.
    bool loadText(const std::string& text);

    const std::string& description() const { return metadata.description; }
    const std::string& notes() const { return metadata.notes; }
    const std::string& extension() const { return metadata.extension; }
    const std::string& vendor() const { return metadata.vendor; }

    void Begin() override;
    /// As Begin(), but the lines go to the file at `path` in place of programText().
    virtual bool OpenFile(const std::wstring& path);
    /// Lets the definition end the program. False when the run has failed.
    virtual bool Close();

    using PostProcessor::SetStock;
    void SetStock(const Point& min, const Point& max) override;
    void SetSourceFilename(const std::string& name) override;
    void SetHome(const Point& home) override;
    void SetBounds(const Point& min, const Point& max) override;

    bool Open() override;
    void Retract() override;
    void Plunge(double z) override;
    void Rapid(const Point& to) override;
    void RapidXY(const Point& to) override;
    void RapidZ(double z) override;
    void Linear(const Point& to) override;
    bool ToolChange(std::shared_ptr<CTool> tool) override;
    using COutput::Comment;
    bool Comment(const char* text) override;

private:
    struct Metadata {
        std::string description;
        std::string notes;
        std::string extension;
        std::string vendor;
    };

    bool failLoading(const std::string& message);
    void record(const std::optional<std::string>& failure);
    template <class Value>
    void publish(const std::string& name, const Value& value);
    void publishBox(const std::string& prefix, const Point& min, const Point& max);
    void publishTool(const CTool& tool);
    void feed(const Point& to, double rate);
    void rapid(const Point& to);
    void runEnding(const char* code);
    void closeFile();
    void writeLine(std::string_view line);
    void logLine(std::string_view line);

    std::unique_ptr<ScriptEngine> script;
    Metadata metadata;
    std::ofstream file;
};
