/*
 * Runs the tween pool: hands out tweens, advances the running ones and takes killed ones back.
 * Killing just marks a tween; its storage is recycled by Compact at the end of an Advance pass, so
 * pointers and list indices stay usable while callbacks run. Those callbacks may create or kill
 * tweens at nearly any point, so loops that can fire them walk by index up to a size taken
 * beforehand and test the killed flag again afterwards. Sequence members are skipped in these
 * walks, because their owner plays, kills and recycles them.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/World.h"

namespace engine {

Tween& TweenSystem::Create(bool sequence) {
    Tween* tween;
    if (_free.empty()) {
        // Each tween is its own allocation, so growing `_all` never moves one that handles,
        // sequences or lists point to.
        _all.push_back(std::make_unique<Tween>());
        tween = _all.back().get();
    } else {
        tween = _free.back();
        _free.pop_back();
    }
    tween->_inUse = true;
    tween->_isSequence = sequence;
    _running.push_back(tween);
    return *tween;
}

void TweenSystem::AdvanceTweens() {
    TimeState& time = World::Current().Time();
    // The two passes are separate, so a real-time tween made by a game-time callback is already in
    // the list for the second one.
    Advance(UpdateType::GameTime, time.DeltaTime);
    Advance(UpdateType::RealTime, time.UnscaledDeltaTime);
}

void TweenSystem::Advance(UpdateType type, float delta) {
    // Tweens made by callbacks during this pass start at the next one.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *_running[i];
        if (tween._killed || tween._owner || tween._update != type) continue;
        // Tested before the pause check, so a paused tween whose target is gone is cleared away
        // too.
        if (tween.TargetLost()) {
            tween._killed = true;  // the target is gone: stop without a word
            continue;
        }
        if (tween._paused || tween._complete) continue;
        tween.Seek(tween._position + delta, true);
        if (!tween._killed && tween._complete && tween._autoKill) Kill(tween, false);
    }
    Compact();
}

void TweenSystem::Kill(Tween& tween, bool complete) {
    if (tween._killed || !tween._inUse) return;
    if (complete && !tween._complete) {
        // An endless tween ends with the loop it is in: with a delay of 1, loops of 2 seconds and
        // 3 loops completed, the end is 1 + 2 * 4 = 9.
        const float end = tween._loops < 0
                              ? tween._delay + tween._duration * static_cast<float>(tween.CompletedLoops() + 1)
                              : tween.FullDuration();
        tween.Seek(end, true);
        // A callback in the seek may have killed the tween already; going on would fire its kill
        // callback twice.
        if (tween._killed) return;
    }
    // Set before any kill callback runs, so a callback that kills this tween again returns at the
    // top.
    tween._killed = true;
    for (Tween::Child& child : tween._children)
        if (child.Item) Kill(*child.Item, false);
    if (tween._onKill) tween._onKill();
}

void TweenSystem::Adopt(Tween& sequence, Tween& child) {
    child._owner = &sequence;
    // A finished member must stay alive, because its sequence may loop or rewind and play it
    // again.
    child._autoKill = false;
}

void TweenSystem::ReplaceRunning(Tween& tween) {
    // A kill callback may start tweens, which grows the list: walk it by index.
    const size_t size = _running.size();
    for (size_t i = 0; i < size; ++i) {
        Tween* other = _running[i];
        if (other == &tween || other->_killed || other->_owner || other->_isSequence) continue;
        // The property is identified by the accessor's address, so a Move replaces another Move on
        // the same transform but not a MoveX.
        if (other->_accessor == tween._accessor && other->_target == tween._target) Kill(*other, false);
    }
}

template <class Act>
int TweenSystem::ForTarget(const Object* target, Act act) {
    int count = 0;
    // Tweens without a target also hold null, so a null argument would otherwise match all of
    // them.
    if (!target) return 0;
    // Acting may make new tweens (callbacks); those are not acted on.
    const size_t size = _running.size();
    for (size_t i = 0; i < size; ++i) {
        Tween& tween = *_running[i];
        if (tween._killed || tween._owner || tween._target.Get() != target) continue;
        act(tween);
        ++count;
    }
    return count;
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // Kill callbacks may make new tweens (of other targets); those are not looked at.
    const size_t size = _running.size();
    for (size_t i = 0; i < size; ++i)
        if (!_running[i]->_owner) count += KillTargeted(*_running[i], target, complete);
    return count;
}

int TweenSystem::KillTargeted(Tween& tween, const Object* target, bool complete) {
    if (tween._killed) return 0;
    // A sequence tied to the target dies whole and counts as one; its members are not counted
    // separately.
    if (tween._target.Get() == target) {
        Kill(tween, complete);
        return 1;
    }
    int count = 0;
    // By index: a member's callback may still add members to a sequence that has not played.
    for (size_t i = 0; i < tween._children.size() && !tween._killed; ++i)
        if (Tween* member = tween._children[i].Item) count += KillTargeted(*member, target, complete);
    return count;
}

int TweenSystem::Complete(const Object* target) {
    return ForTarget(target, [&](Tween& tween) {
        if (tween._loops < 0) {
            Kill(tween, true);
            return;
        }
        tween.Seek(tween.FullDuration(), true);
        // As in TweenHandle::Complete, the seek may have killed the tween, and one with auto-kill
        // off stays for a later rewind.
        if (!tween._killed && tween._autoKill) Kill(tween, false);
    });
}

int TweenSystem::Pause(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween._paused = true; });
}

int TweenSystem::Play(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween._paused = false; });
}

int TweenSystem::Rewind(const Object* target) {
    return ForTarget(target, [](Tween& tween) {
        tween.Seek(0.0f, false);
        tween._paused = true;
    });
}

int TweenSystem::KillAll(bool complete) {
    int count = 0;
    const size_t size = _running.size();
    for (size_t i = 0; i < size; ++i) {
        Tween& tween = *_running[i];
        // Members die with their sequence and are not counted.
        if (tween._killed || tween._owner) continue;
        Kill(tween, complete);
        ++count;
    }
    return count;
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    // Paused tweens count as tweening; completed ones kept alive do not.
    for (const Tween* tween : _running)
        if (!tween->_killed && !tween->_owner && !tween->_complete && tween->_target.Get() == target) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (const Tween* tween : _running) count += !tween->_killed && !tween->_owner;
    return count;
}

void TweenSystem::Compact() {
    // A killed member waits for its owner, whose child list still points to it; recycling it
    // earlier could hand its storage to a new tween while the sequence still refers to it.
    for (Tween* tween : _running)
        if (tween->_killed && !tween->_owner) Recycle(*tween);
    // Members leave the list too: their sequence plays them and recycles them.
    std::erase_if(_running, [](Tween* tween) { return !tween->_inUse || tween->_owner; });
}

void TweenSystem::Recycle(Tween& tween) {
    // Members go first, while the child list can still be read.
    for (Tween::Child& child : tween._children)
        if (child.Item) Recycle(*child.Item);
    tween.Reset();
    _free.push_back(&tween);
}

}  // namespace engine
