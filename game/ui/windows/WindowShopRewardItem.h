/*
 * Declares a reward cell that is given ready sprite names and a count, and so needs no knowledge
 * of reward types.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A cell of the shop's reward list: picture, background and "+count".
class WindowShopRewardItem : public engine::Behaviour {
public:
    // Can be called again on the same cell, since each call overwrites the sprites and the text.
    void Init(int count, const std::string& picture, const std::string& background);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_picture", _picture);
        v("_background", _background);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _background;
};
