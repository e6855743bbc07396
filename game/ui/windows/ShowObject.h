#pragma once

#include "engine/core/GameObject.h"

/// Shows or hides a template part that may be absent.
inline void ShowObject(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
