#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The in-game log console of development runs: the last lines of the log over the game,
/// hidden until asked for. Its template is "Worm/Prefabs/LogConsole".
class LogConsole : public engine::Behaviour {
public:
    void Update() override;
    static constexpr std::size_t KeptLines = 40;
    static const std::string& TemplatePath();

    /// Shows the console of the run, made from its template first when there is none.
    static LogConsole* ShowOrCreate();

    void Show();
    void Hide();
    bool IsShown() const { return _view && _view->ActiveSelf(); }

    template <class V>
    void Fields(V& v) {
        v("_view", _view);
        v("_lines", _lines);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Written from any thread that logs; read on the main thread.
    struct Journal {
        std::mutex Lock;
        std::deque<std::string> Lines;
        bool Changed = false;
    };

    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::Text> _lines;
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
    int _listener = -1;
};
