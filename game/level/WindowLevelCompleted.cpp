/*
 * Fills a result window from the gold earned and the stage's label, then animates it and reveals
 * the get button late. Init must run first, because it stores the amount and the close action that
 * the later clicks rely on. Both buttons end in closing the window, the video one after adding the
 * stored gold to the player's wallet, and OnClose then passes control to the stored action.
 */
#include "game/level/WindowLevelCompleted.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/utils/DelayedCallHandler.h"
#include "game/profile/Player.h"
#include "game/profile/Stage.h"
#include "game/services/ads/AdsManager.h"

void WindowLevelCompleted::Init(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onClose,
                                long long gold) {
    _gold = gold;
    if (engine::Text* get = _titleGet.Get())
        get->SetText(Localized(*get, "window_level_complete_level_get") + " " + std::to_string(gold));
    // The doubled amount is what the player ends up with after the video: for 150 gold this shows
    // 300, while OnClickAds adds another 150.
    if (engine::Text* reward = _titleGetReward.Get()) reward->SetText(std::to_string(gold * 2));

    std::string label = "99";
    if (stage && !stage->IsFake && stage->Static && !stage->Static->BetterLabel().empty())
        label = stage->Static->BetterLabel();
    if (engine::Text* best = _titleBest.Get())
        best->SetText(FormatText(Localized(*best, "window_level_completed_best"), {label}));
    _onClose = std::move(onClose);

    // The layout is rebuilt after the texts are set and before the button is hidden; the delayed
    // call below brings the button back.
    if (engine::RectTransform* get = _getButtonRect.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*get);
        get->GetGameObject().SetActive(false);
    }
    if (engine::Transform* picture = _showUpPicture.Get()) {
        // Ends a tween left from an earlier Init, which would fight over the same scale. The
        // picture then grows from 0.6 to 1.2 and settles at 1.0, 0.8 seconds in all, so the button
        // at 1.5 seconds comes after it.
        engine::Tweens::Kill(picture);
        picture->SetLocalScale(engine::Vector3::One() * 0.6f);
        engine::Tweens::Scale(*picture, 1.2f, 0.4f).OnComplete([target = engine::Ref<engine::Transform>(picture)] {
            if (engine::Transform* shown = target.Get()) engine::Tweens::Scale(*shown, 1.0f, 0.4f);
        });
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("level_bonus_completed");
    DelayedCallHandler::Call(this, 1.5f, [button = _getButtonRect] {
        if (engine::RectTransform* get = button.Get()) get->GetGameObject().SetActive(true);
    });
}

std::string WindowLevelCompleted::Localized(engine::Text& text, std::string_view key) {
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    return localization ? localization->GetLocale(text, key, false) : std::string();
}

void WindowLevelCompleted::OnClickGet() { Close(); }

void WindowLevelCompleted::OnClickAds() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("0000", [self = engine::Ref<WindowLevelCompleted>(this)] {
        WindowLevelCompleted* window = self.Get();
        if (!window) return;
        Provided<IGameRoot>::Instance()->CurrentPlayer().Wallet.Add(WalletCurrencyType::Gold, window->_gold);
        window->Close();
    });
}

void WindowLevelCompleted::OnClose() {
    WindowBase::OnClose();
    // The action is moved out before it runs, so a repeated or nested close finds none left to
    // call.
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr)) onClose();
}
