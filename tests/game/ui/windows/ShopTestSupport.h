#pragma once

// The started game (profile, ads answering at the next frame, the shipped shop table) with the
// shipped shop and chest windows shown by the window manager, on a manual clock.

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ShopData.h"
#include "tests/game/level/LevelTestSupport.h"

namespace ShopTest {

class ShopFixture : public LevelTest::LevelFixture {
protected:
    /// Starts the game, on the China build type when asked.
    void Begin(bool china = false) {
        if (china) UseChinaBuild();
        UseStore();
        StartGame();
        RunFrames(2);  // the mediation service answers: videos are ready
    }

    template <class T>
    T& Show() {
        T* window = Windows().Show<T>();
        if (!window) throw std::runtime_error("no window");
        return *window;
    }
    static std::shared_ptr<ShopPack> Pack(const std::string& id) {
        return Manager<ProviderManager>::Instance()->Data().ShopData().GetPack(id);
    }
    static ShopController& Shop() { return *ShopController::Find(); }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    long long Gems() { return Player().Wallet.Get(WalletCurrencyType::Gem); }
    void SetWallet(long long gold, long long gems) {
        Player().Wallet.Remove(WalletCurrencyType::Gold, Gold());
        Player().Wallet.Remove(WalletCurrencyType::Gem, Gems());
        Player().Wallet.Add(WalletCurrencyType::Gold, gold);
        Player().Wallet.Add(WalletCurrencyType::Gem, gems);
    }

    /// The object at `path` below `root` ("Safe/Root/Close").
    static engine::GameObject& Part(const engine::Component& root, std::string_view path) {
        engine::Transform* found = root.GetTransform().Find(path);
        if (!found) throw std::runtime_error("no " + std::string(path) + " under " + root.GetGameObject().Name());
        return found->GetGameObject();
    }
    static void Press(const engine::Component& root, std::string_view path) {
        Part(root, path).GetComponent<engine::Button>()->Press();
    }
    static std::string TextAt(const engine::Component& root, std::string_view path) {
        return Part(root, path).GetComponent<engine::Text>()->GetText();
    }
    static bool Shown(const engine::Component& root, std::string_view path) { return Part(root, path).ActiveSelf(); }
    /// The cells of type T among the live children of a list.
    template <class T>
    static std::vector<T*> Cells(const engine::Component& root, std::string_view list) {
        std::vector<T*> cells;
        for (engine::Transform* child : Part(root, list).GetTransform().Children())
            if (T* cell = child->GetGameObject().GetComponent<T>(); cell && child->GetGameObject().ActiveSelf())
                cells.push_back(cell);
        return cells;
    }
    /// Moves the wall clock and lets the game clock read it at once.
    void SetNow(long long unixSeconds) {
        clock->SetUtcSeconds(unixSeconds);
        TimeManager* time = Manager<TimeManager>::Instance();
        time->Step(1, 0);  // ends the current real second ...
        time->Step(0, 0);  // ... so this step reads the clock
    }
    /// Frames until the rewarded video asked for has paid.
    void WatchVideo() { RunFrames(3); }
};

}  // namespace ShopTest
