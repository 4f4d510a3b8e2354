// The shadows of Pc06 and Pc42 at (56, 67) of floor 47; beaten, they leave two black fragments
// (item 861).
#include "events/story/4700/Story4700.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {6, 1042, 1006, 6, 42, 6, 42, 6};
constexpr int kSpeakers110[] = {42, 6, 1};
constexpr int kSpeakers180[] = {42, 1, 42, 6, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 1},  {20, 10, 6},  {30, 0, 1042}, {40, 1, 1006}, {60, 11, 42},
    {130, 11, 1}, {180, 11, 42}, {190, 10, 1},  {210, 9, 6},
};
constexpr EventEnemy kShadows[] = {{15, 2006, 1}, {16, 2042, 1}};
constexpr int kAlsoRecorded[] = {2042};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 31).Portraits(kPortraits),
    Lines(20, 90, kSpeakers20, kPortraits),
    // Pc06 says again what it said in phase 50.
    Line(100, 6).TextFrom(4718, -50),
    Lines(110, 130, kSpeakers110, kPortraits),
    Battle(140, 250, kShadows),
    DeepResume(150, 2006).AlsoRecords(kAlsoRecorded).EndsOn(128),
    FragmentNotice<2>(160),
    Lines(180, 220, kSpeakers180, kPortraits),
    Finish(230),
};

}  // namespace

const EventScript CEvent4718::Script = BattleScript(kRows, 230);
