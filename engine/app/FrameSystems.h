#pragma once

namespace engine {

/// Registers every engine frame system with its phases; the order here is their order within a
/// phase. Called once at start-up, before the first world runs (again is harmless).
void RegisterFrameSystems();

}  // namespace engine
