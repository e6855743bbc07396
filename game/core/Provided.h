#pragma once

/// How the base reaches a piece of a higher floor without including it: through an interface I
/// of its own, which the app wires once at start to the piece that implements it. It reads like
/// Manager<T>: Instance() finds the implementer (bringing it into existence where that is its
/// way), IsExist() never creates one.
template <class I>
class Provided {
public:
    /// `find(true)` returns the implementer, created if needed; `find(false)` only a live one.
    using Finder = I* (*)(bool create);

    static void Wire(Finder find) { _find = find; }
    /// Null until the app wired the slot, and whenever the implementer answers none.
    static I* Instance() { return _find ? _find(true) : nullptr; }
    static bool IsExist() { return _find && _find(false) != nullptr; }

private:
    inline static Finder _find = nullptr;
};
