/*
 * Chains the two phases that the presets share, and reads a preset field by loading the asset at
 * its path.
 */
#include "game/ui/widgets/TweenerData.h"

#include <utility>

void TweenerData::PlayPhases(engine::TweenHandle first, std::function<engine::TweenHandle()> second,
                             engine::LoopType loop, std::function<void()> onEnd) const {
    const bool forever = _timeType == TweenerTimeType::Loop;
    first.SetUpdate(engine::UpdateType::RealTime)
        .OnComplete([second = std::move(second), loop, forever, onEnd = std::move(onEnd)] {
            // Made only now, so the second phase starts from the value the first one left.
            engine::TweenHandle next = second();
            next.SetUpdate(engine::UpdateType::RealTime);
            // An endless tween has no end to report, so onEnd is not attached to it.
            if (forever) next.SetLoops(-1, loop);
            else next.OnComplete(onEnd);
        });
}

namespace engine {

bool FieldCodec<std::shared_ptr<TweenerData>>::Read(const Json& in, std::shared_ptr<TweenerData>& value, ReadContext&) {
    // Null and an empty path both leave the field null and count as a successful read.
    value.reset();
    if (in.is_null()) return true;
    if (!in.is_string()) return false;
    if (const std::string& path = in.get_ref<const std::string&>(); !path.empty())
        value = LoadDataAsset<TweenerData>(path);
    return true;
}

}  // namespace engine
