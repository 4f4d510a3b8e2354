// The guardian of floor 50 (enemy 9400). Beaten, it leaves item 895, which opens a boulder
// elsewhere; a party that already holds one is given none.
#include "events/story/5000/Story5000.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1, 2, 1, 2, 1};
constexpr int kSpeakers100[] = {1, -1, 2};
constexpr int kSpeakers150[] = {1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
constexpr EventEnemy kGuardian[] = {{13, 9400, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits).Then(80),
    Battle(80, 251, kGuardian),
    DeepResume(90, 9400).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(100, 120, kSpeakers100, kPortraits),
    FirstKeyItemNotice<895>(130),
    Lines(150, 170, kSpeakers150).Then(190),
    Line(190, 1),
    Finish(200),
};

}  // namespace

const EventScript CEvent5017::Script = BattleScript(kRows, 200);
