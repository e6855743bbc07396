#pragma once

#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class Tutorial;
}

namespace Dto::Profile {

struct Tutorial {
    /// The completed tutorial steps, each once, in the order first completed.
    SavedList<int> Types;

    static Tutorial Convert(const Core::Profile::Tutorial& tutorial);

    template <class V>
    void Fields(V& v) {
        v("Types", Types);
    }
};

}  // namespace Dto::Profile
