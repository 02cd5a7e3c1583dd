#include "app/CrashReporter.h"

#include "foundation/Exception.h"
#include "foundation/Log.h"

#include <fmt/format.h>

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>
#include <thread>

namespace {

constexpr std::size_t Mebibyte = 1024 * 1024;
constexpr std::size_t GuardBufferBytes = 20 * Mebibyte;
constexpr int MostFrames = 64;

struct FatalSignal {
    int number;
    std::string_view cause;
};

constexpr FatalSignal FatalSignals[] = {
    {SIGSEGV, "invalid memory access"}, {SIGBUS, "bus error"}, {SIGFPE, "arithmetic fault"},
    {SIGILL, "illegal instruction"},    {SIGABRT, "abort"},
};

// A signal handler may neither allocate nor lock, so all that it needs is made ready here.
std::array<char, 128> systemNote{};
std::array<char, 64 * 1024> handlerStack;
/// Given up when memory runs out, so that there is enough left to report it and to save.
std::atomic<void*> guardBuffer = nullptr;

void writeRaw(std::string_view text)
{
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, text.data(), text.size());
}

void onFatalSignal(int number)
{
    writeRaw("Error: Velmora has crashed: ");
    for (const FatalSignal& fatal : FatalSignals) {
        if (fatal.number == number)
            writeRaw(fatal.cause);
    }
    writeRaw("\nError: ");
    writeRaw(systemNote.data());
    writeRaw("\n");
    void* frames[MostFrames];
    backtrace_symbols_fd(frames, backtrace(frames, MostFrames), STDOUT_FILENO);
    raise(number);
}

/// Calls of pure virtual functions end here too.
[[noreturn]] void onTerminate()
{
    kr::LogError(std::current_exception()
                     ? "Unhandled exception: " + kr::CurrentExceptionText().value_or("unknown error")
                     : "Terminated");
    std::abort();
}

[[noreturn]] void onOutOfMemory()
{
    std::free(guardBuffer.exchange(nullptr));
    writeRaw("Error: Out of memory\n");
    throw std::bad_alloc();
}

void catchFatalSignals()
{
    // The first backtrace loads a library, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const FatalSignal& fatal : FatalSignals)
        sigaction(fatal.number, &action, nullptr);
}

} // namespace

void installCrashReporter()
{
    const std::size_t memory = static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE);
    fmt::format_to_n(systemNote.data(), systemNote.size() - 1, "System Memory = {} MB, {} cores", memory / Mebibyte,
                     std::thread::hardware_concurrency());
    guardBuffer = std::malloc(GuardBufferBytes);
    std::set_terminate(onTerminate);
    std::set_new_handler(onOutOfMemory);
    catchFatalSignals();
}
