#pragma once

#include <cstdint>
#include <initializer_list>
#include <typeindex>
#include <vector>

#include "engine/core/FramePhase.h"

namespace engine {

/// The frame systems the engine knows, each with the phases it runs in. The order of
/// registration is the order of the systems within a phase, whatever order they are created in.
class FrameSystemTypes {
public:
    struct Entry {
        std::type_index Type;
        std::uint32_t Phases = 0;
        int Rank = 0;

        bool RunsIn(FramePhase phase) const { return (Phases >> static_cast<int>(phase)) & 1u; }
    };

    /// Registers T (again: keeps its first place and takes the new phases).
    template <class T>
    static void Register(std::initializer_list<FramePhase> phases) {
        Register(std::type_index(typeid(T)), phases);
    }
    static void Register(std::type_index type, std::initializer_list<FramePhase> phases);
    /// The registration of `type`; null for a type nobody registered.
    static const Entry* Find(std::type_index type);

private:
    static std::vector<Entry>& Entries();
};

}  // namespace engine
