#pragma once

#include <cstdint>
#include <string_view>

/// The crossbow's shot from aim to reel-in.
enum class CrossbowFiringStages : std::int32_t {
    Wait = 0,    ///< ready to aim
    Firing = 1,  ///< arrow in flight, chain paying out
    Lock = 2,    ///< arrow stopped, chain slack, waiting before the pull
    Pull = 3,    ///< chain being reeled in
};

constexpr std::string_view ToString(CrossbowFiringStages stage) {
    switch (stage) {
        case CrossbowFiringStages::Wait: return "Wait";
        case CrossbowFiringStages::Firing: return "Firing";
        case CrossbowFiringStages::Lock: return "Lock";
        case CrossbowFiringStages::Pull: return "Pull";
    }
    return "Wait";
}
