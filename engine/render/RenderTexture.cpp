/*
 * Shares render textures by name through a registry of weak pointers, so the registry never keeps
 * a texture alive. Named revives a live entry or makes a new one, while Find only looks.
 */
#include "engine/render/RenderTexture.h"

#include <functional>
#include <map>

namespace engine {

namespace {
std::map<std::string, std::weak_ptr<RenderTexture>, std::less<>>& Registry() {
    static std::map<std::string, std::weak_ptr<RenderTexture>, std::less<>> registry;
    return registry;
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Named(std::string_view name, int width, int height) {
    auto& registry = Registry();
    auto found = registry.find(name);
    if (found != registry.end()) {
        if (std::shared_ptr<RenderTexture> live = found->second.lock()) {
            // Resizing in place shows the new size to all current holders; an unchanged size keeps
            // the version, so the target is not rebuilt.
            if (live->Width() != width || live->Height() != height) live->SetSize(width, height);
            return live;
        }
    }
    auto made = std::make_shared<RenderTexture>(width, height);
    made->_name = std::string(name);
    // Also replaces an expired entry left under the same name.
    registry[made->_name] = made;
    return made;
}

RenderTexture* RenderTexture::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& registry = Registry();
    auto found = registry.find(name);
    if (found == registry.end()) return nullptr;
    // The camera holding it keeps it alive; a gone one reads as none.
    return found->second.expired() ? nullptr : found->second.lock().get();
}

}  // namespace engine
