/*
 * Lays out icon buttons in rows and ties each to a command object found once, at construction. A
 * click only queues the command's name with the window, while refresh asks the command object
 * itself whether it can run.
 */
#include "commands/job/designtab/CommandButtons.h"

#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "forms/Widgets.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

constexpr int ButtonsPerRow = 7;

} // namespace

CommandButtons::CommandButtons(VelmoraWindow* window, const QString& title, const std::vector<Entry>& entries)
    : QGroupBox(title), m_window(window)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    // This is the column after the last button; it takes the spare width and keeps the buttons
    // together on the left.
    grid->setColumnStretch(ButtonsPerRow, 1);
    for (const Entry& entry : entries) {
        CadCommandEx* command = window->commandManager().find(entry.command);
        if (!command)
            continue;
        QPushButton* button = makeIconButton(
            entry.command, QStringLiteral(":/qml/images/cmd-icons/%1.svg").arg(entry.icon), entry.toolTip);
        // Only the pointer to the name is captured, so the string must outlive the button, as a
        // literal does.
        connect(button, &QPushButton::clicked, window,
                [window, name = entry.command] { window->enqueueCommand(name); });

        // Counting the buttons made, not the entries, leaves no gap for a skipped one. Position 8
        // goes to row 1, column 1.
        const int position = static_cast<int>(m_buttons.size());
        grid->addWidget(button, position / ButtonsPerRow, position % ButtonsPerRow);
        m_buttons.push_back({button, command});
    }
    if (m_buttons.empty())
        hide();
}

void CommandButtons::refresh()
{
    // The name is passed along because one command object may answer to several.
    for (const auto& [widget, command] : m_buttons)
        widget->setEnabled(command->canRun(m_window, m_window->document(), {widget->objectName()}));
}
