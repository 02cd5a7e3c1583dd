#pragma once

#include <csignal>
#include <iostream>

#include <sys/resource.h>

/// Runs `action` while no file can grow beyond `room` bytes, and returns what it returns.
template <class Action>
auto withFullDisk(rlim_t room, Action action)
{
    struct Limit {
        explicit Limit(rlim_t bytes)
        {
            getrlimit(RLIMIT_FSIZE, &original);
            const rlimit lowered{bytes, original.rlim_max};
            setrlimit(RLIMIT_FSIZE, &lowered);
        }
        ~Limit()
        {
            setrlimit(RLIMIT_FSIZE, &original);
            std::signal(SIGXFSZ, handler);
            std::cout.clear(); // the log may have been going to a file too
        }

        rlimit original{};
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    } limit(room);
    return action();
}
