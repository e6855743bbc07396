#pragma once

namespace engine {
class Transform;
}

/// The pop of a reward appearing: scale `from`, up to `peak` over 0.3 s, back to 1 over 0.3 s,
/// on real time so that a paused game still shows it.
void PopScale(engine::Transform& target, float from, float peak);
