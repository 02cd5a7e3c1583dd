#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class CadCommandEx;

/// Holds the one object of every registered command class, and knows which of them are running.
class CommandManager : public QObject {
    Q_OBJECT

public:
    using Factory = std::unique_ptr<CadCommandEx> (*)();

    /// Adds a class to the managers made from now on. See RegisterCommand.
    static void addFactory(Factory factory);

    CommandManager();
    ~CommandManager() override;

    void add(std::unique_ptr<CadCommandEx> command);

    /// Ignores case. Null when there is no such command.
    CadCommandEx* find(const QString& name) const;
    /// The name as its command spells it; empty when there is no such command.
    QString registeredName(const QString& name) const;
    /// In alphabetical order.
    QStringList names() const;

    /// The command that has the user's attention: the innermost running one that is not Immediate, or null.
    CadCommandEx* activeCommand() const;
    bool anyRunning() const { return !m_running.empty(); }
    /// Asks every running command to end. They return once control is back in their event loops.
    void endAllCommands();
    /// From now on every wait of a command ends it with CadCommandEx::program_end_exception.
    void beginProgramEnd();

signals:
    /// A command began or returned.
    void runningChanged();

private:
    friend class CadCommandEx;

    struct Entry {
        QString name;
        CadCommandEx* command = nullptr;
    };

    void enter(CadCommandEx* command);
    void leave(CadCommandEx* command);

    std::vector<std::unique_ptr<CadCommandEx>> m_commands;
    QMap<QString, Entry> m_byLowerCaseName;
    /// Outermost first.
    std::vector<CadCommandEx*> m_running;
};

/// Makes a command class known to the program. One line in the command's source file:
///
///     static const RegisterCommand<CmdCreateRectangle> registration;
///
/// The object itself is made with the window, so its members may be fonts, pictures and the like.
template <class Command>
struct RegisterCommand {
    RegisterCommand()
    {
        CommandManager::addFactory([]() -> std::unique_ptr<CadCommandEx> { return std::make_unique<Command>(); });
    }
};
