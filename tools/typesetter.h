#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/picture_table.h"

namespace tools {

/// Sets a picture in Liberation Serif, found in the folder `fonts`, and gives its grey levels row
/// by row from the top.
std::vector<std::uint8_t> typeset(const Picture& picture, const std::filesystem::path& fonts);

}  // namespace tools
