/*
 * Command classes register factories before any manager exists, and the constructor turns each
 * factory into one object, indexed under every lower-cased spelling of its names. Running commands
 * are tracked separately through enter and leave. That list is ordered by nesting, so the active
 * command and the order of ending are both found from its back.
 */
#include "commands/framework/CommandManager.h"

#include "commands/framework/CadCommandEx.h"
#include "foundation/Log.h"

#include <algorithm>

namespace {

std::vector<CommandManager::Factory>& factories()
{
    // A local static is built on first use, so registrations in other source files can reach it
    // during static initialisation in whatever order those files come.
    static std::vector<CommandManager::Factory> registered;
    return registered;
}

} // namespace

void CommandManager::addFactory(Factory factory)
{
    factories().push_back(factory);
}

CommandManager::CommandManager()
{
    // The flag is static, so a value set by an earlier manager's beginProgramEnd would otherwise
    // carry over.
    CadCommandEx::setProgramClosing(false);
    for (const Factory make : factories())
        add(make());
}

CommandManager::~CommandManager() = default;

void CommandManager::add(std::unique_ptr<CadCommandEx> command)
{
    for (const std::string& spelling : command->commandNames()) {
        const QString name = QString::fromStdString(spelling);
        if (find(name))
            kr::LogError("Two commands are called " + spelling);
        m_byLowerCaseName.insert(name.toLower(), {name, command.get()});
    }
    // Moving the pointer leaves the object in place, so the raw pointers in the map stay valid.
    m_commands.push_back(std::move(command));
}

CadCommandEx* CommandManager::find(const QString& name) const
{
    return m_byLowerCaseName.value(name.toLower()).command;
}

QString CommandManager::registeredName(const QString& name) const
{
    return m_byLowerCaseName.value(name.toLower()).name;
}

QStringList CommandManager::names() const
{
    QStringList names;
    for (const Entry& entry : m_byLowerCaseName)
        names.append(entry.name);
    return names;
}

CadCommandEx* CommandManager::activeCommand() const
{
    const auto innermost = std::find_if(m_running.rbegin(), m_running.rend(),
                                        [](const CadCommandEx* command) { return !command->isImmediate(); });
    return innermost == m_running.rend() ? nullptr : *innermost;
}

void CommandManager::endAllCommands()
{
    // The loop walks a copy, so a command that leaves m_running meanwhile cannot invalidate it.
    const std::vector<CadCommandEx*> innermostFirst(m_running.rbegin(), m_running.rend());
    for (CadCommandEx* command : innermostFirst)
        command->endByManager();
}

void CommandManager::beginProgramEnd()
{
    CadCommandEx::setProgramClosing(true);
    for (const auto& command : m_commands)
        emit command->programEnding();
}

void CommandManager::enter(CadCommandEx* command)
{
    m_running.push_back(command);
    emit runningChanged();
}

void CommandManager::leave(CadCommandEx* command)
{
    std::erase(m_running, command);
    emit runningChanged();
}
