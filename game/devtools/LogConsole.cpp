/*
 * Mirrors recent log lines into a text element. The listener added in Awake appends to a shared
 * journal under its lock, and Update copies the journal into the text once it has changed and the
 * view is shown.
 */
#include "game/devtools/LogConsole.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Paths.h"

const std::string& LogConsole::TemplatePath() {
    static const std::string path = Paths::ResourcesPrefabs + "LogConsole";
    return path;
}

LogConsole* LogConsole::ShowOrCreate() {
    LogConsole* console = engine::FindObjectOfType<LogConsole>(true);
    if (!console && engine::Assets::Exists(TemplatePath())) {
        engine::GameObject* obj = engine::Instantiate(TemplatePath());
        engine::DontDestroyOnLoad(obj);
        console = obj ? obj->GetComponent<LogConsole>() : nullptr;
    }
    if (console) console->Show();
    else engine::Log::Warning("LogConsole: no console template at " + TemplatePath());
    return console;
}

void LogConsole::Awake() {
    // The listener holds the journal weakly and the component not at all, so a line logged after
    // the console has gone is simply dropped.
    std::weak_ptr<Journal> journal = _journal;
    _listener = engine::Log::AddListener([journal](engine::LogLevel, std::string_view text) {
        const auto held = journal.lock();
        if (!held) return;
        const std::lock_guard lock(held->Lock);
        // With KeptLines at 40, the 41st line pushes out the first.
        held->Lines.emplace_back(text);
        while (held->Lines.size() > KeptLines) held->Lines.pop_front();
        held->Changed = true;
    });
}

void LogConsole::OnDestroy() {
    if (_listener >= 0) engine::Log::RemoveListener(_listener);
    _listener = -1;
}

void LogConsole::Show() {
    GetGameObject().SetActive(true);
    if (engine::GameObject* view = _view.Get()) view->SetActive(true);
}

void LogConsole::Hide() {
    if (engine::GameObject* view = _view.Get()) view->SetActive(false);
}

void LogConsole::Update() {
    engine::Text* lines = _lines.Get();
    // Returns before touching Changed while hidden, so lines logged meanwhile appear on the first
    // update after Show.
    if (!lines || !IsShown()) return;
    std::string text;
    {
        const std::lock_guard lock(_journal->Lock);
        if (!_journal->Changed) return;
        _journal->Changed = false;
        for (const std::string& line : _journal->Lines) text += line + "\n";
    }
    // Runs after the lock is released: a line logged from inside SetText could otherwise try to
    // take the same mutex again.
    lines->SetText(std::move(text));
}
