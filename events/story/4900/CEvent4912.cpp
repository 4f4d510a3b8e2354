// The shadows of Pc14 and Pc22 on floor 49. Beaten, both are recorded at 100 and leave two
// fragments (item 861); the scene moves on by itself after the battle. The talk afterwards
// depends on whether Pc50 has joined (on floor 48).
#include "events/story/4900/Story4900.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1022, 1014, 1, 22, 14, 1022, 1014, 1};
constexpr int kSpeakers160[] = {14, 22, 1, 14, 22, 2, 1, 2, 1};
constexpr int kSpeakers310[] = {14, 50, 1};
constexpr int kSpeakers350[] = {50, 14, 4, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},  {20, 0, 1022},  {30, 1, 1014}, {50, 11, 22},  {60, 11, 14},  {150, 10, 1},
    {160, 11, 14}, {170, 9, 22},  {210, 0, 2},   {300, 10, 1},  {310, 11, 14}, {320, 1, 50},
    {340, 0, 4},
};
constexpr EventEnemy kShadows[] = {{12, 2022, 1}, {14, 2014, 1}};
constexpr int kAlsoRecorded[] = {2014};
constexpr ScriptBranch kWithPc50[] = {IfRecruited(50, CMP_NE, 0, 300), Otherwise(150)};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 21).Portraits(kPortraits),
    Lines(20, 90, kSpeakers20, kPortraits),
    Battle(100, 250, kShadows),
    DeepResume(110, 2022).AlsoRecords(kAlsoRecorded).EndsOn(120),
    Wait(120, 40).Fade(Frames(Flash(255, 255, 255, 0, 15), 1, 14)),
    FragmentNotice<2>(130).Branches(kWithPc50),
    // Without Pc50.
    LateLine(Line(150, 1), 31).Portraits(kPortraits),
    Lines(160, 240, kSpeakers160, kPortraits),
    Finish(250),
    // With Pc50.
    LateLine(Line(300, 1), 31).Portraits(kPortraits),
    Lines(310, 330, kSpeakers310, kPortraits),
    LateLine(Line(340, 4), 31).Portraits(kPortraits),
    Lines(350, 380, kSpeakers350),
    Finish(390),
};

}  // namespace

const EventScript CEvent4912::Script = BattleScript(kRows, 250, 390);
