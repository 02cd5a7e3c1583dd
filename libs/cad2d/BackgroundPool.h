#pragma once

class QThreadPool;

/// The pool for long tasks. Qt paints with the help of its global pool, so a long task there can stall the window:
/// on one core, a single task does. The application waits for this pool's tasks when it ends.
QThreadPool* backgroundPool();
