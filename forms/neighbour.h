#pragma once

#include <algorithm>
#include <vector>

namespace forms {

/// The member of `ring` after or before `current`, going round at the ends.
template <typename Member>
Member& neighbour(const std::vector<Member*>& ring, const Member* current, bool forward) {
    const auto at = static_cast<std::size_t>(std::ranges::find(ring, current) - ring.begin());
    return *ring[(at + (forward ? 1 : ring.size() - 1)) % ring.size()];
}

}  // namespace forms
