#include "forms/number_text.h"

#include <charconv>

#include "forms/error.h"

namespace forms {

std::string numberText(std::int32_t value) {
    const std::string text = std::to_string(value);
    return value < 0 ? text : ' ' + text;
}

double readNumber(std::string_view text) {
    if (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    const char* const end = text.data() + text.size();
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    require(error == std::errc{} && stop == end, failure::number);
    return value;
}

}  // namespace forms
