#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

/// The small cell of a reward list: "+count" over its picture, with a tick once received and a
/// shine for the one to come.
class PurchaseRewardPreviewItem : public engine::Behaviour {
public:
    void Init(int count, const std::string& picture, const std::string& background, bool isComplete, bool showShine);
    void ShowShine();
    void UnComplete();
    /// Ticks the cell; `withAnim` pops its arrow.
    void Complete(bool withAnim);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_picture", _picture);
        v("_background", _background);
        v("_complete", _complete);
        v("_completeArrow", _completeArrow);
        v("_shine", _shine);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::GameObject> _complete;
    engine::Ref<engine::GameObject> _completeArrow;
    engine::Ref<engine::GameObject> _shine;
};
