/*
 * Takes the camera from the master at the prepare step and, on completion, moves it to the
 * authored place at the authored speed.
 */
#include "game/level/LevelCameraWinMovementController.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "game/core/cameras/CameraSystem.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"

void LevelCameraWinMovementController::OnPrepareLevel(const LevelPrepareEvent& e) {
    if (LevelMaster* master = e.Master.Get()) _camera.Reset(master->Camera());
}

void LevelCameraWinMovementController::OnLevelComplete(const LevelCompleteEvent&) {
    CameraSystem* camera = _camera.Get();
    if (!camera) {
        engine::Log::Error("no set camera on scene " + engine::Scenes::ActiveScene().Name);
        return;
    }
    // Reached only with a camera to move, so a level without one gets no extra delay.
    if (LevelMaster* master = Master()) master->AddDelay(1);
    camera->Move(_place, _speed);
}
