/*
 * Plays a sound some time after it is scheduled, and on request closes the window and runs a
 * stored action at most once.
 */
#include "game/meta/LevelUpWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/ISceneManager.h"

void LevelUpWindow::LatePlay() {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("hell_level_up");
}

void LevelUpWindow::OnClose() {
    // Drops a sound still pending, so it does not play after the window has closed.
    CancelInvoke(_latePlayMethod);
    WindowBase::OnClose();
}

void LevelUpWindow::ScheduleLatePlay() {
    // A closing or inactive window schedules nothing.
    if (IsClosing || !GetGameObject().ActiveInHierarchy()) return;
    Invoke(_latePlayMethod, LatePlayDelay, [this] { LatePlay(); });
}

void LevelUpWindow::CloseAndRunAction() {
    // Closing comes before the action, so that a window the action shows again is not closed by
    // this call.
    WindowBase::Close();
    // Taken out first: the action may show this window again with a new one.
    if (std::function<void()> run = std::exchange(_onClose, nullptr)) run();
}

void LevelUpWindow::LoadScene(const std::string& scene) {
    if (Provided<ISceneManager>::IsExist()) Provided<ISceneManager>::Instance()->LoadScene(scene);
}
