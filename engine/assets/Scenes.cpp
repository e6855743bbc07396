/*
 * Keeps the scene list, read on first use, and turns a name or build index into a scene load. A
 * name is resolved to its index, the index is range-checked, and both the immediate and the
 * end-of-frame calls finish in LoadNow. There the old scenes go, the new one becomes active and
 * its objects are built, and only then are listeners told.
 */
#include "engine/assets/Scenes.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* ListPath = "Scenes/scenes";

struct SceneList {
    std::vector<Scenes::Entry> Items;

    template <class V>
    void Fields(V& v) {
        v("scenes", Items);
    }
};

// The optional tells "not read yet" from a list that was read and is empty.
std::optional<std::vector<Scenes::Entry>>& Cached() {
    static std::optional<std::vector<Scenes::Entry>> list;
    return list;
}

}  // namespace

const std::vector<Scenes::Entry>& Scenes::List() {
    auto& cached = Cached();
    if (!cached) {
        SceneList list;
        // A missing list is cached as empty, so the error is logged once and not at each lookup,
        // until ReloadList.
        if (auto document = Assets::LoadJson(ListPath)) FromJson(*document, list, ListPath);
        else Log::Error(std::string("The scene list '") + ListPath + "' is missing");
        cached = std::move(list.Items);
    }
    return *cached;
}

// Destroys the vector, so references obtained from List() must not be used after this.
void Scenes::ReloadList() { Cached().reset(); }

int Scenes::IndexOf(std::string_view name) {
    // When two entries share a name, the first one wins.
    const auto& list = List();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == name) return static_cast<int>(i);
    return -1;
}

CallbackList<const std::string&, const std::string&>& Scenes::ActiveSceneChanged() {
    static CallbackList<const std::string&, const std::string&> changed;
    return changed;
}

void Scenes::LoadNow(int buildIndex) {
    static int loads = 0;
    // If load 1 wakes a component that starts load 2, loads is 2 when control returns here, so
    // load 1 stays silent.
    const int load = ++loads;
    World& world = World::Current();
    // A copy, so the name and path stay usable even if ReloadList runs while the new objects wake.
    const Entry entry = List()[static_cast<size_t>(buildIndex)];
    // Taken before unloading, while the old scene is still the active one.
    const std::string previous = world.ActiveScene().Name;
    world.UnloadAllScenes();
    world.SetActiveScene(world.CreateScene(entry.Name, buildIndex, entry.Path));
    if (auto document = Assets::LoadJson(entry.Path)) BuildObjects(*document, entry.Path);
    else Log::Error("Scene '" + entry.Name + "' has no readable file '" + entry.Path + "'; it is loaded empty");
    // A component of the new scene may have loaded another one while it woke: that one stays
    // and has announced itself.
    if (load == loads) ActiveSceneChanged().Invoke(previous, entry.Name);
}

bool Scenes::LoadScene(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        return false;
    }
    return LoadScene(index);
}

bool Scenes::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count()) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is not in the scene list");
        return false;
    }
    LoadNow(buildIndex);
    return true;
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count()) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is not in the scene list");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->SetProgress(0.1f);
    // The callback shares ownership of the operation, so it lives until completion even if the
    // caller drops it.
    World::Current().RunAtEndOfFrame([buildIndex, operation] {
        LoadNow(buildIndex);
        operation->Complete();
    });
    return operation;
}

}  // namespace engine
