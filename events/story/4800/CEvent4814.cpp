// The guardian of floor 48 (9402), alone on its encounter mark; beaten, it turns into a seal,
// special item 897.
#include "events/story/4800/Story4800.h"

namespace {

using namespace deepfloors;

constexpr int kGuardian = 9402;
constexpr EventEnemy kEnemies[] = {{13, kGuardian, 1}};

constexpr int kSpeakers20[] = {1, 2, 1, 2};
constexpr int kSpeakers100[] = {1, -1, 2};
constexpr int kSpeakers150[] = {1, 2, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    Line(60, 1).Then(80),
    Battle(80, 251, kEnemies),
    DeepResume(90, kGuardian).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(100, 120, kSpeakers100, kPortraits),
    // The seal: its count is 1 afterwards, however many were held.
    KeyItemNotice<897>(130),
    Lines(150, 190, kSpeakers150),
    Finish(200),
};

}  // namespace

const EventScript CEvent4814::Script = BattleScript(kRows, 200);
