/*
 * Turns the toolpath manager's wait signals into a stack of busy dialogs: each start shows one
 * more, each finish closes the newest.
 */
#include "app/ToolpathWaits.h"

#include "forms/ProgressDialog.h"
#include "toolpaths/ToolpathManager.h"

ToolpathWaits::ToolpathWaits(const ToolpathManager& manager, QWidget* window) : QObject(window), m_window(window)
{
    connect(&manager, &ToolpathManager::waitStarted, this, &ToolpathWaits::begin);
    connect(&manager, &ToolpathManager::waitFinished, this, &ToolpathWaits::end);
}

ToolpathWaits::~ToolpathWaits() = default;

void ToolpathWaits::begin(const QString& label)
{
    auto dialog = std::make_unique<ProgressDialog>(m_window, label, Cancellable::No);
    // CustomizeWindowHint without a close-button hint leaves a bare title bar, so the user can't
    // close the dialog.
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog->show();
    m_dialogs.push_back(std::move(dialog));
}

void ToolpathWaits::end()
{
    if (!m_dialogs.empty())
        m_dialogs.pop_back();
}
