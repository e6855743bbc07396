#pragma once

#include <vector>

namespace Dto::Profile {

struct Tutorial {
    /// The completed tutorial steps, each once, in the order first completed.
    std::vector<int> Types;

    template <class V>
    void Fields(V& v) {
        v("Types", Types);
    }
};

}  // namespace Dto::Profile
