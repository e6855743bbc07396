/*
 * Holds the header and the button parent that the scene debugger fills when it builds a theme's
 * list; either may be unset.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

/// One theme's list in the scene debugger: a header and the scene buttons below it.
class SceneListView : public engine::Behaviour {
public:
    // Gives an empty string when there is no header.
    std::string HeaderText() const { return _headerText ? _headerText->GetText() : std::string(); }
    void SetHeaderText(const std::string& text) {
        if (engine::Text* header = _headerText.Get()) header->SetText(text);
    }
    // Falls back to the view's own transform, so the buttons have a parent in either case.
    engine::Transform* SceneListParrent() const {
        return _sceneListParrent ? _sceneListParrent.Get() : &GetTransform();
    }

    template <class V>
    void Fields(V& v) {
        v("_headerText", _headerText);
        v("_sceneListParrent", _sceneListParrent);
    }

private:
    engine::Ref<engine::Text> _headerText;
    engine::Ref<engine::Transform> _sceneListParrent;
};
