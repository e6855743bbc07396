#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteResolver.h"

/// Festive worms in place of the home fruit's worms, each with a body picked at random.
class NewYearEventHome : public engine::Behaviour {
public:
    static constexpr const char* BodyCategory = "worm_body";

    void Start() override { StartRoutine(Dress()); }
    /// The A key redraws the festive bodies (a debug key).
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_spriteResolver", _spriteResolver);
        v("_homeScreen", _homeScreen);
        v("_worms", _worms);
    }

private:
    engine::Routine Dress();

    std::vector<engine::Ref<engine::GameObject>> _worm;
    std::vector<engine::Ref<engine::SpriteResolver>> _spriteResolver;
    /// The home screen; it offers its fruit's worms as an INewYearHomeScreen.
    engine::Ref<engine::Behaviour> _homeScreen;
    std::vector<std::string> _worms;
};
