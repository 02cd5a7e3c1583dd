#pragma once

/// From now on a crash leaves its cause, the machine's size and the call stack in the log before the process dies.
/// Nothing is sent anywhere.
void installCrashReporter();
