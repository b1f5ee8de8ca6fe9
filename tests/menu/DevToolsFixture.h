#pragma once

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/input/InputEvent.h"
#include "world/ColorCOordinates_Static_Data.h"
#include "world/Zombie_Manager_Script.h"

// The menu fixture with the developer tools' class-wide state fresh and the log's info lines
// collected as well, since the tools report there.
class DevToolsFixture : public MenuFixture {
protected:
    DevToolsFixture() {
        ResetTools();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) infos.emplace_back(line);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~DevToolsFixture() override { ResetTools(); }

    static void ResetTools() {
        ColorCOordinates_Static_Data::ResetStaticState();
        Zombie_Manager_Script::ResetStaticState();
        Scene_Manager::activeSceneName.clear();
    }

    // A key pressed in one frame and let go in the next.
    void Press(engine::KeyCode key) {
        input->Push(engine::InputEvent::Key(engine::InputEvent::Type::KeyDown, key));
        Frames(1);
        input->Push(engine::InputEvent::Key(engine::InputEvent::Type::KeyUp, key));
        Frames(1);
    }

    // The info lines that start with that text.
    std::vector<std::string> InfosStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& line : infos)
            if (line.rfind(start, 0) == 0) found.push_back(line);
        return found;
    }

    std::vector<std::string> infos;
};
