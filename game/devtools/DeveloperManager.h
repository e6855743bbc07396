#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Manager.h"

/// The developer tools' host; made first of all managers from its template. It shows its root
/// and the developer panel only in debug runs.
class DeveloperManager : public Manager<DeveloperManager> {
public:
    static constexpr bool MadeFromTemplate = true;

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
    }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _root;
};
