#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanisms/input/IClickable.h"
#include "game/profile/PurchaseContainer.h"

/// A festive sock hung in a scene: clicked, it vanishes, grants its reward and grows back ten
/// minutes later. One sock per scene; the regrowth times of all scenes are kept in the
/// preferences.
class GameSceneNewYearEventSock : public engine::Behaviour, public IClickable {
public:
    static constexpr long long RegrowSeconds = 600;
    static constexpr const char* VanishState = "SockVanishAnimation";
    static constexpr const char* Sound = "pg_NY_sock";

    struct Sock {
        /// When the sock is back (Unix seconds).
        long long HarverstTime = 0;
        /// The scene's name.
        std::string Id;

        template <class V>
        void Fields(V& v) {
            v("HarverstTime", HarverstTime);
            v("Id", Id);
        }
    };

    struct SockSceneData {
        std::vector<Sock> Socks;
        std::string SceneName;

        SockSceneData() = default;
        explicit SockSceneData(std::string sceneName) : SceneName(std::move(sceneName)) {}

        template <class V>
        void Fields(V& v) {
            v("Socks", Socks);
            v("SceneName", SceneName);
        }
    };

    /// The stored list; empty when missing or unreadable.
    static std::vector<SockSceneData> LoadSocks();

    void Start() override;
    void OnDestroy() override;
    void TryUpClick() override;
    void TryDownClick() override {}
    /// Grants the reward, shown in the reward window when anything was granted.
    void LateInvoke();

    template <class V>
    void Fields(V& v) {
        v("_container", _container);
        v("_effect", _effect);
        v("_sock", _sock);
        v("_anim", _anim);
        v("_tutorial", _tutorial);
        v("_destroyed", _destroyed);
    }

private:
    static std::string SceneName();
    void Swing();
    void Flash();

    std::vector<PurchaseContainer> _container;
    engine::Ref<engine::Transform> _effect;
    engine::Ref<engine::Transform> _sock;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Transform> _tutorial;
    bool _destroyed = false;
    engine::TweenHandle _swing;
    engine::TweenHandle _flash;
};
