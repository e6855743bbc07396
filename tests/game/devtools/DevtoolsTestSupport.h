#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/devtools/DeveloperControlPanelButtonItem.h"
#include "game/devtools/DeveloperControlPanelContainerItem.h"
#include "game/devtools/DeveloperControlPanelItem.h"
#include "game/devtools/DeveloperControlPanelVerticalScrollItem.h"
#include "game/devtools/DeveloperController.h"
#include "game/devtools/DeveloperControllerMainPanel.h"
#include "game/devtools/DeveloperManager.h"
#include "tests/game/level/LevelTestSupport.h"

namespace DevtoolsTest {

/// A debug run: the game started with the debug flag, its developer console made and a scene
/// loaded, so that the console has its main panel.
class Fixture : public LevelTest::LevelFixture {
public:
    static std::vector<DeveloperControlPanelItem*> Items(const DeveloperControlPanelVerticalScrollItem& column) {
        std::vector<DeveloperControlPanelItem*> items;
        for (engine::Transform* child : column.Content->Children())
            if (auto* item = child->GetGameObject().GetComponent<DeveloperControlPanelItem>()) items.push_back(item);
        return items;
    }

protected:
    /// The game with the debug flag and the level `scene` of the first stage played.
    void StartDebug(const std::string& scene = "Level_1_2", size_t level = 1) {
        IGameRoot::SetDebug(true);
        StartGame();
        const auto stage = Progress().Stages[0];
        Play(scene, stage, stage->Levels[level]);
        RunFrames(3);
    }

    DeveloperController& Console() {
        DeveloperController* console = Manager<DeveloperManager>::Instance()->Console();
        if (!console) throw std::runtime_error("no developer console");
        return *console;
    }
    DeveloperControllerMainPanel* MainPanel() {
        engine::GameObject* panel = Console().DeveloperPanel();
        return panel ? panel->GetComponent<DeveloperControllerMainPanel>() : nullptr;
    }
    void SwitchConsole(bool on) {
        Console().ConsoleToggle()->SetIsOn(on);
        RunFrames(1);
    }

    /// The columns standing now (those destroyed at the end of the last frame are gone).
    std::vector<DeveloperControlPanelVerticalScrollItem*> Columns() {
        std::vector<DeveloperControlPanelVerticalScrollItem*> columns;
        for (engine::Transform* child : Console().Columns()->Children())
            if (auto* column = child->GetGameObject().GetComponent<DeveloperControlPanelVerticalScrollItem>())
                columns.push_back(column);
        return columns;
    }
    /// What each item of the column reads: its label, "[field]" for a field, "[list]" for a drop-down.
    static std::vector<std::string> Labels(const DeveloperControlPanelVerticalScrollItem& column) {
        std::vector<std::string> labels;
        for (DeveloperControlPanelItem* item : Items(column)) {
            if (auto* button = dynamic_cast<DeveloperControlPanelButtonItem*>(item))
                labels.push_back(button->GetText());
            else if (auto* row = dynamic_cast<DeveloperControlPanelContainerItem*>(item))
                labels.push_back(row->GetText());
            else labels.push_back(item->DontDestroyObject ? "[kept]" : "[item]");
        }
        return labels;
    }
    static DeveloperControlPanelButtonItem* Button(const DeveloperControlPanelVerticalScrollItem& column,
                                                   const std::string& label) {
        for (DeveloperControlPanelItem* item : Items(column))
            if (auto* button = dynamic_cast<DeveloperControlPanelButtonItem*>(item);
                button && button->GetText() == label)
                return button;
        throw std::runtime_error("no button " + label);
    }
    /// Presses a button of the column at `index` as a click does, then lets a frame pass.
    void Press(size_t index, const std::string& label) {
        const auto columns = Columns();
        if (index >= columns.size()) throw std::runtime_error("no column " + std::to_string(index));
        Button(*columns[index], label)->GetButton()->onClick.Invoke();
        RunFrames(1);
    }
    /// The root column's section, opened.
    void Open(const std::string& section) { Press(0, section); }

    static void Feed(const engine::InputEvent& e) { engine::InputSystem::Current().Feed(e); }
    void Key(engine::KeyCode key) {
        Feed(engine::InputEvent::KeyDown(key));
        RunFrames(1);
        Feed(engine::InputEvent::KeyUp(key));
        RunFrames(1);
    }
    void LoadThroughManager(const std::string& scene) {
        Provided<ISceneManager>::Instance()->LoadScene(scene);
        ASSERT_TRUE(
            RunUntil([&] { return ActiveScene() == scene && !Provided<ISceneManager>::Instance()->IsLoading(); }));
        RunFrames(2);
    }
};

}  // namespace DevtoolsTest
