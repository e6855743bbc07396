/*
 * Looks up states by name and samples tracks at a time: values blend from the key at or before it
 * towards the next, while sprites hold.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {
namespace {

// The index of the last key at or before `time` (0 when before the first).
size_t KeyAt(const std::vector<AnimationKey>& keys, float time) {
    size_t found = 0;
    // Stops at the first later key, so keys must be sorted by time.
    for (size_t i = 0; i < keys.size() && keys[i].Time <= time; ++i) found = i;
    return found;
}

}  // namespace

Vector4 AnimationTrack::Sample(float time) const {
    if (Keys.empty()) return {};
    const size_t i = KeyAt(Keys, time);
    const AnimationKey& key = Keys[i];
    if (i + 1 >= Keys.size() || time <= key.Time) return key.Value;
    const AnimationKey& next = Keys[i + 1];
    const float span = next.Time - key.Time;
    // With keys at 1 s and 3 s, time 1.5 gives 0.25.
    const float t = span > 0.0f ? (time - key.Time) / span : 1.0f;
    return key.Value + (next.Value - key.Value) * t;
}

const std::string& AnimationTrack::SampleSprite(float time) const {
    // Static, so the returned reference stays valid.
    static const std::string none;
    return Keys.empty() ? none : Keys[KeyAt(Keys, time)].Sprite;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : States)
        if (state.Name == name) return &state;
    return nullptr;
}

}  // namespace engine
