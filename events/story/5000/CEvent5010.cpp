// The first shadow: the shadow of Pc20 waits on the column below the landing. Beaten, it only
// counts as met (its DefeatCounts entry 1); the screen goes black while it dissolves, and the
// party talks it over with Pc42 and Pc46.
#include "events/story/5000/Story5000.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {2,    1,  2, 20, 2,  2, 20, 1, 20, 2,  1020, 2,
                               1, 20, 20, 1020, 20, 1020, 1, -1, 1, 2, 20};
constexpr int kSpeakers270[] = {20, 1, 20, 1};
constexpr int kSpeakers320[] = {20, 1,  42, 1,  20, 46, 1, 42, 20, 1, 42, 46, 1, 20, 42, 1, 20,
                                42, 1,  20, 42, 1,  46, 20, 42, 1, 20, 42, 1, 20, 42, 1, 20, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 0, 1020}, {20, 10, 2},       {30, 9, 1},  {50, 11, 20}, {260, 0, 1020, 120},
    {270, 11, 20}, {280, 10, 1},      {310, 0, 0, 120},          {340, 9, 42}, {370, 8, 46},
};
constexpr EventEnemy kShadow[] = {{13, 2020, 1}};
// Black over everything: rising until frame 119, full from about 85 to 155, gone by 240.
constexpr ScriptFade kDarkness[] = {Frames(Black(0, 3), 1, 119), From(Black(720, -3), 120)};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1020).LineAt(20).Portraits(kPortraits),
    Lines(20, 240, kSpeakers20, kPortraits),
    Battle(250, 220, kShadow),
    ResumeRecord(260, 2020, 1).LineAt(120).Speaker(1020).Portraits(kPortraits),
    Lines(270, 300, kSpeakers270, kPortraits),
    Wait(310, 240).Flashes(kDarkness).Portraits(kPortraits),
    Lines(320, 650, kSpeakers320, kPortraits),
    Finish(660),
};

}  // namespace

const EventScript CEvent5010::Script = BattleScript(kRows, 660);
