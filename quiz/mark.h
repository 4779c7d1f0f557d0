#pragma once

#include <cstdint>

namespace quiz {

/// 5 for no wrong attempt, and no lower limit. The quotient is cut toward zero, not floored.
constexpr std::int32_t markFor(std::int32_t wrongAttempts) {
    return (20 - wrongAttempts) / 4;
}

}  // namespace quiz
