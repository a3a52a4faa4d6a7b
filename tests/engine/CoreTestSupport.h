#pragma once
// Helpers shared by the engine core tests: a component that writes each lifecycle hook it receives
// into a journal, so a test can assert the order in which the World called them. Declare the
// journal before the World: the World's teardown still runs the destroy hooks.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace EngineTests {

using Journal = std::vector<std::string>;

class HookRecorder : public Engine::Component {
public:
    HookRecorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& what) { _journal.push_back(_tag.empty() ? what : _tag + ":" + what); }

private:
    Journal& _journal;
    std::string _tag;
};

}  // namespace EngineTests
