#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/PurchaseContainer.h"
#include "game/profile/data/CommonData.h"

/// The large cell of one granted reward: its name, count and picture in the look of its kind.
class RewardPreviewItem : public engine::Behaviour {
public:
    /// Titled with the kind's text when the language has one, else the reward's name; a count
    /// of 0 shows 1.
    void Init(const CommonData::PurchaseRewardPreview& preview, const PurchaseContainer& reward);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_count", _count);
        v("_picture", _picture);
        v("_borderBackground", _borderBackground);
    }

private:
    /// The butterfly's own view stands in for the picture.
    void ShowButterfly(const std::string& id);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _borderBackground;
};
