#include "foundation/TextScanner.h"

#include <charconv>
#include <limits>

namespace kr {

double DecimalValue(std::string_view text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc::result_out_of_range)
        return value;
    const bool belowOne = TextScanner(text).TakeDigits().find_first_not_of('0') == std::string_view::npos;
    return belowOne ? 0.0 : std::numeric_limits<double>::infinity();
}

} // namespace kr
