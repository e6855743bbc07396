/*
 * Keeps one bubble over its build place and opens the shop for that place when clicked.
 * WindowHeaven calls Init once with the place and level, then Show on each change of build mode;
 * Show runs Init again with the stored values to refresh the lock, then animates the root. Update
 * projects the place onto the canvas every frame, so the bubble follows it when the camera or the
 * circle moves.
 */
#include "game/meta/heaven/WindowHeavenBuildingOverview.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"

// Both levels count from 0: a Level of 4 opens at Heaven.Level 4, and the lock text names it as 5.
bool WindowHeavenBuildingOverview::IsAvailable() const {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player && player->Heaven.Level >= Level;
}

// Leaves the root hidden, so a new bubble stays unseen until Show(true).
void WindowHeavenBuildingOverview::Init(engine::Transform* placeTransform, int place, int level, WindowHeaven* heaven) {
    _placeTransform.Reset(placeTransform);
    Place = place;
    Level = level;
    _heaven.Reset(heaven);
    if (engine::GameObject* root = _bubbleRoot.Get()) root->SetActive(false);
    const bool available = IsAvailable();
    if (engine::GameObject* open = _availableContainer.Get()) open->SetActive(available);
    if (engine::GameObject* locked = _noAvailableContainer.Get()) locked->SetActive(!available);
    if (engine::Text* title = _titleLock.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            title->SetText(FormatText(localization->GetLocale(*title, "window_heaven_overview_lock", true),
                                      {std::to_string(Level + 1)}));
    // The heaven-building badge keys its items by the building level.
    if (NotificationDotExtendedBooleanListItem* dot = _notificationDot.Get()) dot->SetId(std::to_string(Level));
}

void WindowHeavenBuildingOverview::Update() {
    const WindowHeaven* heaven = _heaven.Get();
    const engine::Transform* place = _placeTransform.Get();
    if (!heaven || !place) return;
    const engine::Vector3 onCanvas = heaven->GetWorldToUi(place->Position());
    GetTransform().SetPosition(onCanvas);
    if (engine::GameObject* root = _bubbleRoot.Get()) root->GetTransform().SetPosition(onCanvas);
}

void WindowHeavenBuildingOverview::Show(bool on) {
    engine::GameObject* root = _bubbleRoot.Get();
    // Stops the running animation, above all the endless pulse, which would otherwise fight the
    // new scaling.
    if (root) engine::Tweens::Kill(&root->GetTransform());
    if (on) {
        // The player may have levelled up since the last time, so availability is worked out again
        // before the bubble appears.
        Init(_placeTransform.Get(), Place, Level, _heaven.Get());
        ShowBubble(nullptr);
        return;
    }
    // The root may be destroyed during the half second of shrinking, so the callback holds a Ref
    // and tests it.
    const engine::Ref<engine::GameObject> held(root);
    HideBubble([held] {
        if (engine::GameObject* obj = held.Get()) obj->SetActive(false);
    });
}

// Grows from 0 to 1.2 and settles at 1 within 0.6 s, then calls onEnd. Without a root onEnd still
// runs, at once.
void WindowHeavenBuildingOverview::ShowBubble(std::function<void()> onEnd) {
    engine::GameObject* root = _bubbleRoot.Get();
    if (!root) {
        if (onEnd) onEnd();
        return;
    }
    root->SetActive(true);
    engine::Transform& t = root->GetTransform();
    t.SetLocalScale(engine::Vector3::Zero());
    const bool available = IsAvailable();
    const engine::Ref<engine::Transform> held(&t);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
        .AppendCallback([held, available, onEnd = std::move(onEnd)] {
            // Only an open place pulses, as a sign that it can be clicked. The loop has no end, so
            // onEnd is called beside it and not on its completion.
            if (engine::Transform* bubble = held.Get(); bubble && available)
                engine::Tweens::Scale(*bubble, 1.2f, 0.8f).SetDelay(0.5f).SetLoops(-1, engine::LoopType::Yoyo);
            if (onEnd) onEnd();
        })
        .SetTarget(&t);
}

// Only shrinks the root; deactivating it is left to the caller's onEnd.
void WindowHeavenBuildingOverview::HideBubble(std::function<void()> onEnd) {
    engine::GameObject* root = _bubbleRoot.Get();
    if (!root) {
        if (onEnd) onEnd();
        return;
    }
    engine::Tweens::Scale(root->GetTransform(), 0.0f, 0.5f).OnComplete(std::move(onEnd));
}

// A locked place ignores the click. If a shop already exists it is reused and just moved to this
// place; a new one gets Init first and then the same InitWorldPos call.
void WindowHeavenBuildingOverview::OnClickBubble() {
    if (!IsAvailable() || !Manager<WindowManager>::IsExist()) return;
    WindowManager* windows = Manager<WindowManager>::Instance();
    WindowHeavenShop* shop = windows->Get<WindowHeavenShop>();
    if (!shop) {
        shop = windows->TryShow<WindowHeavenShop>();
        if (!shop) return;
        shop->Init(Place, GetTransform().Position());
    }
    // The place's own scene position: projected onto the canvas it is where this bubble stands,
    // whatever the canvas's space (the bubble's canvas position is no scene point).
    const engine::Transform* place = _placeTransform.Get();
    shop->InitWorldPos(Place, place ? place->Position() : GetTransform().Position());
}
