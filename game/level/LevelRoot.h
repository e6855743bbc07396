#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The level scene's registry of containers by tag.
class LevelRoot : public engine::Behaviour {
public:
    struct LevelRootContainer {
        std::string _tag;
        engine::Ref<engine::Transform> _container;

        const std::string& Tag() const { return _tag; }
        engine::Transform* Container() const { return _container.Get(); }

        template <class V>
        void Fields(V& v) {
            v("_tag", _tag);
            v("_container", _container);
        }
    };

    /// The stored one, else the one in the scene (then kept).
    static LevelRoot* Instance();

    bool IsInitialize() const { return _isInitialize; }
    /// Walking up from the object: whether its topmost ancestor's tag names a container.
    bool IsUnderContainer(const engine::Transform& object) const;
    /// Walking up from the object through parents whose tags name containers: the container of
    /// the highest one reached, or null.
    engine::Transform* GetContainer(const engine::Transform& object) const;

    template <class V>
    void Fields(V& v) {
        v("_containers", _containers);
    }

private:
    const LevelRootContainer* Find(const std::string& tag) const;

    std::vector<LevelRootContainer> _containers;
    bool _isInitialize = false;
    inline static engine::Ref<LevelRoot> _instance;
};
