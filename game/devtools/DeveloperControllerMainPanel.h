#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class DeveloperController;
class DeveloperControlPanelButtonItem;

/// The developer console's content: the root column of section buttons, the section columns that
/// change the profile, load scenes, drive the ads and tune the running level, and the keys T
/// (screenshot), A (every worm detached), Q (the chest opened, else the level won) and H (the
/// butterfly drop sampled), which work from the panel's creation on.
class DeveloperControllerMainPanel : public engine::Behaviour {
public:
    void Update() override;
    /// Keeps the console; fills the root column at once when the console is switched on.
    void Initialize(DeveloperController* developerController);
    /// The root column.
    void Fill();

    void ShowAbSettings(DeveloperControlPanelButtonItem* button);
    void SetAbSettings(DeveloperControlPanelButtonItem*) {}
    void Light(DeveloperControlPanelButtonItem* button);
    void Leagues(DeveloperControlPanelButtonItem* button);
    void ShowLogConsole(DeveloperControlPanelButtonItem* button);
    void Performance(DeveloperControlPanelButtonItem* button);
    void StagesLevels(DeveloperControlPanelButtonItem* button);
    void ChangeBackground(DeveloperControlPanelButtonItem* button);
    void ChangeFruitColor(DeveloperControlPanelButtonItem*) {}
    void Ads(DeveloperControlPanelButtonItem* button);
    void Profile(DeveloperControlPanelButtonItem* button);
    void MiteHunt(DeveloperControlPanelButtonItem* button);
    void ShowMiniGames();

    /// The decimal number of a field's text, with a comma or a point before the fraction; empty
    /// (logged) when the text is not one.
    static std::optional<float> ReadDecimal(const std::string& text);
    /// The screenshot file of key T: a random number from 0 to 9999 and ".png".
    static std::string ScreenshotName();

    template <class V>
    void Fields(V& v) {
        v("_controller", _controller);
    }

protected:
private:
    engine::Ref<DeveloperController> _controller;
};
