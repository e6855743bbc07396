/*
 * Declares a level-up window that its opener need not fill, because the OnShow override runs Init
 * itself; Fields gives a visitor the scene references under the names they are stored by.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/meta/LevelUpWindow.h"

/// A new hell circle opened; fills itself on every show.
class WindowHellCircleLevelUp : public LevelUpWindow {
public:
    void OnShow(const WindowShowSettings& settings) override;
    void Init();
    void OnClickHell() { LoadScene("Hell"); }

    template <class V>
    void Fields(V& v) {
        v("_continueButton", _continueButton);
        v("_closeButton", _closeButton);
        v("_title", _title);
    }

private:
    engine::Ref<engine::GameObject> _continueButton;
    engine::Ref<engine::GameObject> _closeButton;
    engine::Ref<engine::Text> _title;
};
