/*
 * Keeps the enabled lights in the order they were enabled; the search before adding stops a
 * repeated OnEnable from listing one twice.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

std::vector<Light*>& Light::EnabledList() {
    static std::vector<Light*> lights;
    return lights;
}

void Light::OnEnable() {
    std::vector<Light*>& lights = EnabledList();
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) lights.push_back(this);
}

void Light::OnDisable() { std::erase(EnabledList(), this); }

}  // namespace engine
