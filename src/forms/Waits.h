#pragma once

// Waiting for work on another thread while the window keeps repainting but takes no input. Each wait returns only
// once the work has ended, cancelled or not. Its dialog appears only if the work takes a noticeable time.

#include "forms/ProgressDialog.h"

#include <QFuture>

#include <functional>

using ProgressTask = std::function<void(std::shared_ptr<kr::progress>)>;

/// True when the user cancelled.
bool waitForFuture(QWidget* parent, const QString& label, Cancellable cancellable,
                   const std::shared_ptr<kr::progress>& progress, const QFuture<void>& future);

/// Runs `work` on a thread of its own behind `dialog`. What it throws is thrown again here.
void runBehindDialog(ProgressDialog& dialog, const std::function<void()>& work);

namespace qtutils {

/// Runs `task` behind a dialog with a Cancel button. True when it was NOT cancelled.
bool ExecWithProgress(QWidget* parent, const QString& label, const ProgressTask& task);

} // namespace qtutils
