#pragma once

// Names for threads, as debuggers and profilers show them.

#include <string>

namespace kr {

/// Names the calling thread, as far as the platform has room (15 bytes on Linux). An empty name clears it.
void set_thread_name(const std::string& name);

/// Clears the calling thread's name when the scope ends.
class thread_name_scope {
public:
    thread_name_scope() = default;
    /// Also gives the thread its name for the scope.
    explicit thread_name_scope(const std::string& name) { set_thread_name(name); }
    ~thread_name_scope() { set_thread_name({}); }

    thread_name_scope(const thread_name_scope&) = delete;
    thread_name_scope& operator=(const thread_name_scope&) = delete;
};

} // namespace kr
