#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/Executable.h"
#include "game/mechanisms/ExecutableBool.h"

/// A control's signal sender: three ordered lists of receivers wired in the level scene.
/// An entry, or its receiver, may be missing; missing ones are skipped.
class Executor : public engine::Behaviour {
public:
    struct ExecuteItem {
        engine::Ref<Executable> Item;
        template <class V>
        void Fields(V& v) {
            v("Item", Item);
        }
    };
    /// Always sends its own `State`, whoever fired the sender.
    struct ExecuteItemBool {
        engine::Ref<ExecutableBool> Item;
        bool State = false;
        template <class V>
        void Fields(V& v) {
            v("Item", Item);
            v("State", State);
        }
    };
    /// Sends the value the sender was fired with.
    struct ExecuteItemPassParameter {
        engine::Ref<ExecutableBool> Item;
        template <class V>
        void Fields(V& v) {
            v("Item", Item);
        }
    };

    void Awake() override { Check(); }

    /// Drops the missing entries and receivers, keeping the order of the rest.
    void Check();
    /// Fires the plain receivers, then the stored-state ones; never the pass-through list.
    void Execute();
    /// Fires the pass-through receivers with `value`; never the other two lists.
    void Execute(bool value);

    template <class V>
    void Fields(V& v) {
        v("_executableBool", _executableBool);
        v("_executable", _executable);
        v("_executablePassBool", _executablePassBool);
    }

private:
    std::vector<std::optional<ExecuteItemBool>> _executableBool;
    std::vector<std::optional<ExecuteItem>> _executable;
    std::vector<std::optional<ExecuteItemPassParameter>> _executablePassBool;
};
