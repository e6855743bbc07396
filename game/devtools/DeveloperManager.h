#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Manager.h"

class DeveloperController;

/// The developer tools' host; made first of all managers from its template. Only a debug run
/// shows its root and gets the developer console under it; otherwise nothing of the console is
/// ever made.
class DeveloperManager : public Manager<DeveloperManager> {
public:
    static constexpr bool MadeFromTemplate = true;

    /// Null while the debug flag is off.
    DeveloperController* Console() const { return _developerController.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
    }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _root;
    engine::Ref<DeveloperController> _developerController;
};
