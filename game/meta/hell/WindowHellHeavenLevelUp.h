#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/LevelUpWindow.h"

/// Heaven and hell both rose during one judgement; it closes itself after 8 seconds.
class WindowHellHeavenLevelUp : public LevelUpWindow {
public:
    static constexpr float SelfCloseDelay = 8.0f;

    void Init(std::function<void()> onClose);
    void Close() override { CloseAndRunAction(); }
    void OnClickHell() { LoadScene("Hell"); }
    void OnClickHeaven() { LoadScene("Heaven"); }

    template <class V>
    void Fields(V& v) {
        v("_continueButton", _continueButton);
    }

private:
    engine::Ref<engine::GameObject> _continueButton;
};
