#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

/// Decimal digits, led by a minus sign or else by one blank.
std::string numberText(std::int32_t value);

/// The number that a number text shows. Any other text is an error.
double readNumber(std::string_view text);

}  // namespace forms
