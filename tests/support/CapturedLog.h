#pragma once

#include <iostream>
#include <sstream>
#include <string>

/// What is logged while `action` runs. Threads that log must be done when it returns.
template <class Action>
std::string capturedLog(Action action)
{
    struct Redirection {
        std::ostringstream text;
        std::streambuf* original = std::cout.rdbuf(text.rdbuf());
        ~Redirection() { std::cout.rdbuf(original); }
    } redirection;
    action();
    return redirection.text.str();
}
