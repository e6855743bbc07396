#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "game/core/DataAsset.h"
#include "game/ui/widgets/TweenerTypes.h"

namespace engine {
class Transform;
}

/// A press or bump animation of one UI element, as a data asset: a first phase away from the
/// element's value and a second one back, both on real time.
class TweenerData : public DataAsset {
public:
    virtual ~TweenerData() = default;

    TweenerType Type() const { return _type; }
    TweenerTimeType Time() const { return _timeType; }
    float Speed() const { return _speed; }

    /// Stops every tween of `element` and plays the preset from the element's current value;
    /// `onEnd` runs once when a Duration preset has played.
    virtual void Do(engine::Transform& element, std::function<void()> onEnd) = 0;

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_timeType", _timeType);
        v("_speed", _speed);
    }

protected:
    /// Plays `first` on real time, then what `second` makes: once before `onEnd`, or for
    /// good with `loop` as a Loop preset.
    void PlayPhases(engine::TweenHandle first, std::function<engine::TweenHandle()> second, engine::LoopType loop,
                    std::function<void()> onEnd) const;

private:
    TweenerType _type = TweenerType::ScaleUpAndDown;
    TweenerTimeType _timeType = TweenerTimeType::Duration;
    float _speed = 1;
};

/// A preset field holds the preset asset's path; the asset's "$type" names its kind.
namespace engine {

template <>
struct FieldCodec<std::shared_ptr<TweenerData>> {
    static constexpr std::string_view Expected = "an asset path";
    static bool Read(const Json& in, std::shared_ptr<TweenerData>& value, ReadContext&);
    static void Write(Json& out, const std::shared_ptr<TweenerData>& value, WriteContext&) {
        if (value && !value->AssetPath().empty()) out = value->AssetPath();
        else out = nullptr;
    }
};

}  // namespace engine
