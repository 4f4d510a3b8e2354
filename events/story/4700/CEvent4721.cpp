// The strong boss 9403 at (60, 78) of floor 47; its remains turn into item 898.
#include "events/story/4700/Story4700.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1, 2, 1, 2, 1};
constexpr int kSpeakers100[] = {1, -1, 2};
constexpr int kSpeakers150[] = {1, 2, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
constexpr EventEnemy kBoss[] = {{13, 9403, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits).Then(80),
    Battle(80, 251, kBoss),
    DeepResume(90, 9403).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(100, 120, kSpeakers100, kPortraits),
    KeyItemNotice<898>(130),
    Lines(150, 190, kSpeakers150),
    Finish(200),
};

}  // namespace

const EventScript CEvent4721::Script = BattleScript(kRows, 200);
