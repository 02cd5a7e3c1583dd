#pragma once

#include <string>

/// A G-code word that a machine remembers, and that is therefore written only when its text changes.
class ModalWord {
public:
    ModalWord() = default;
    /// Values are divided by `unit` before they are written: 25.4 turns millimetres into inches.
    ModalWord(char letter, int decimals, double unit = 1.0) : letter(letter), decimals(decimals), unit(unit) {}

    /// The word for `value`, or nothing when the machine already has it.
    std::string take(double value);
    /// Makes sure that the next value is written.
    void forget() { lastWritten.clear(); }

private:
    char letter = '_';
    int decimals = 0;
    double unit = 1.0;
    std::string lastWritten;
};
