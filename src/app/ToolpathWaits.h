#pragma once

#include <QObject>

#include <memory>
#include <vector>

class ProgressDialog;
class ToolpathManager;

/// Keeps the user out of the window, behind a busy dialog, while the toolpath manager waits for its calculations.
class ToolpathWaits : public QObject {
    Q_OBJECT

public:
    ToolpathWaits(const ToolpathManager& manager, QWidget* window);
    ~ToolpathWaits() override;

private:
    void begin(const QString& label);
    void end();

    QWidget* m_window;
    /// Waits can nest.
    std::vector<std::unique_ptr<ProgressDialog>> m_dialogs;
};
