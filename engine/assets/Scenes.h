#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/CallbackList.h"
#include "engine/core/World.h"

namespace engine {

/// The scene list ("Scenes/scenes": names and paths; the build index is the position) and
/// scene loading. A load replaces every loaded scene and keeps the persistent set.
class Scenes {
public:
    struct Entry {
        std::string Name;
        std::string Path;

        template <class V>
        void Fields(V& v) {
            v("name", Name);
            v("path", Path);
        }
    };

    static const std::vector<Entry>& List();
    /// Forgets the cached list (tests mount another one).
    static void ReloadList();
    static int IndexOf(std::string_view name);
    static int Count() { return static_cast<int>(List().size()); }

    /// Loads now: the old scenes' objects are destroyed, the new ones built and awake before this
    /// returns; their Start comes at the next frame. False (logged) for an unknown scene.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    /// Loads at the end of the current frame; the operation completes right after the new
    /// objects are awake. Null (logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static const SceneInfo& ActiveScene() { return World::Current().ActiveScene(); }

    /// Raised after every load with the previous and the new scene's names.
    static CallbackList<const std::string&, const std::string&>& ActiveSceneChanged();

private:
    static void LoadNow(int buildIndex);
};

}  // namespace engine
