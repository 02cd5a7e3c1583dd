#pragma once

// Numbers and comments as they appear in G-code.

#include <string>
#include <string_view>

/// Fixed-point text with |decimals| decimals, whatever the locale. A value that rounds to zero has no sign.
std::string FormatFixed(double value, int decimals);

/// Replaces every byte but ASCII letters, digits and " -.:" by a point, so that a name cannot end its comment.
std::string SanitizePostText(std::string_view text);
