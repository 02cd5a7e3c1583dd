#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <utility>

/// How a command's run ended. The window shows the message, if there is one, and then runs the next command.
struct Result {
    enum class Status { Done = 0, Cancelled = 1, Error = 2, Warning = 3 };

    /// Done.
    Result() = default;
    /// Done, and `next` is to follow.
    explicit Result(std::string next, QStringList parameters = {})
        : nextCommand(std::move(next)), nextParameters(std::move(parameters))
    {
    }
    Result(Status outcome, std::string text, std::string next = {}, QStringList parameters = {})
        : status(outcome), message(std::move(text)), nextCommand(std::move(next)), nextParameters(std::move(parameters))
    {
    }

    static Result done() { return {}; }
    static Result cancelled() { return {Status::Cancelled, {}}; }
    static Result error(const QString& text) { return {Status::Error, text.toStdString()}; }
    static Result warning(const QString& text) { return {Status::Warning, text.toStdString()}; }

    bool isDone() const { return status == Status::Done; }

    Status status = Status::Done;
    std::string message;
    std::string nextCommand;
    QStringList nextParameters;
};
