#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/LevelUpWindow.h"

/// A new circle of heaven opened; shown by the profile inside the heaven scene and by the heaven
/// window on the next visit.
class WindowHeavenCircleLevelUp : public LevelUpWindow {
public:
    void Init();
    void OnClickHeaven() { LoadScene("Heaven"); }

    template <class V>
    void Fields(V& v) {
        v("_buttons", _buttons);
        v("_button", _button);
        v("_continueButton", _continueButton);
        v("_closeButton", _closeButton);
        v("_title", _title);
    }

private:
    /// One picture per circle, the first for circle 1.
    std::vector<std::string> _buttons;
    engine::Ref<engine::Image> _button;
    engine::Ref<engine::GameObject> _continueButton;
    engine::Ref<engine::GameObject> _closeButton;
    engine::Ref<engine::Text> _title;
};
