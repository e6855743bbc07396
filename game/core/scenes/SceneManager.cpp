/*
 * Registers the scene manager as a component type during static initialisation and reads the
 * active scene's name from the current world.
 */
#include "game/core/scenes/SceneManager.h"

static const bool registered = (engine::ComponentTypes::Register<SceneManager>("SceneManager"), true);

std::string SceneManager::CurrentSceneName() const { return engine::World::Current().ActiveScene().Name; }
