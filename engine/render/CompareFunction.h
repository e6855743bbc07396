#pragma once

namespace engine {

/// How a draw's stencil test compares; the numbers are those materials store under
/// "_StencilComp".
enum class CompareFunction : int {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

}  // namespace engine
