#include "game/app/AgreementSceneInitialize.h"

#include "engine/assets/Scenes.h"
#include "game/core/storage/PrefsHelper.h"

void AgreementSceneInitialize::Awake() {
    Continue();
    if (PrefsHelper::LoadDefault(PrefsType::Agreement, false) && _agreementWindow) _agreementWindow->SetActive(false);
}

void AgreementSceneInitialize::Continue() {
    PrefsHelper::Save(PrefsType::Agreement, true);
    // At the end of the frame: this scene is still being built while its components wake.
    engine::Scenes::LoadSceneAsync("Initialize");
}
