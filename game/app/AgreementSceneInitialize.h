#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The agreement scene's component: records the agreement at once and passes on to "Initialize".
class AgreementSceneInitialize : public engine::Behaviour {
public:
    /// Scenes name this component; reading the flag keeps its registration linked in.

    void Continue();

    template <class V>
    void Fields(V& v) {
        v("_agreementWindow", _agreementWindow);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _agreementWindow;
};
