/*
 * Compares formatted text, not values, so a change lost in rounding writes nothing.
 */
#include "output/ModalWord.h"

#include "output/PostText.h"

std::string ModalWord::take(double value)
{
    std::string word = letter + FormatFixed(value / unit, decimals);
    if (word == lastWritten)
        return {};
    lastWritten = word;
    return word;
}
