// The doppelgangers of Pc04 and Pc17 (shadows 2004 and 2017) together; beaten, they leave two
// black fragments (item 861), announced as any single item is.
#include "events/story/4800/Story4800.h"

namespace {

using namespace deepfloors;

constexpr EventEnemy kEnemies[] = {{12, 2004, 1}, {14, 2017, 1}};
constexpr int kAlsoRecorded[] = {2017};

constexpr int kSpeakers40[] = {1004, 17, 4, 17, -1, 4, 4, 1004, 17, 1017};
constexpr int kSpeakers170[] = {4, 17, 1};
constexpr int kSpeakers220[] = {4, 1, 17, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 4},   {20, 11, 1},  {30, 0, 1017}, {40, 1, 1004}, {50, 11, 17},
    {160, 11, 17}, {170, 10, 4}, {190, 9, 1},   {260, 8, 2},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 4), 31).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    LateLine(Line(30, 1017), 41).Portraits(kPortraits),
    Lines(40, 130, kSpeakers40, kPortraits),
    Battle(140, 250, kEnemies),
    // Both shadows read 100; the talk goes on by itself.
    DeepResume(150, 2004).AlsoRecords(kAlsoRecorded).EndsOn(128),
    LateLine(Line(160, 17), 31).Portraits(kPortraits),
    Lines(170, 190, kSpeakers170, kPortraits),
    DeepNotice(200, kItemGotFormat, kFragment, kFragments<2>),
    Lines(220, 270, kSpeakers220, kPortraits),
    Finish(280),
};

}  // namespace

const EventScript CEvent4817::Script = BattleScript(kRows, 280);
