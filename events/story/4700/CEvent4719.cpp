// The shadows of Pc21, Pc45 and Pc49 at (64, 67) of floor 47; beaten, they leave three black
// fragments (item 861), and Pc49 and Pc21 talk it over.
#include "events/story/4700/Story4700.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1021, 1045, 1049, 50, 1, 50, 49, 1045, 1, 49, 1, 21};
constexpr int kSpeakers190[] = {49, 1, 49, 1, 49, 50, 50, 49, 1, 50, 1, 49, 50, 49, 21, 21, 21, 49, 21, 21, 49};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},   {20, 0, 1021}, {30, 1, 1045}, {40, 0, 1049}, {50, 11, 50},
    {80, 11, 49},  {160, 10, 1},  {190, 11, 49}, {240, 0, 50},  {330, 1, 21},
};
constexpr EventEnemy kShadows[] = {{12, 2021, 1}, {13, 2045, 1}, {14, 2049, 1}};
constexpr int kAlsoRecorded[] = {2045, 2049};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 31).Portraits(kPortraits),
    Lines(20, 130, kSpeakers20, kPortraits),
    Battle(140, 250, kShadows),
    DeepResume(150, 2021).AlsoRecords(kAlsoRecorded).EndsOn(128),
    Line(160, 1).Portraits(kPortraits),
    FragmentNotice<3>(170),
    Lines(190, 390, kSpeakers190, kPortraits),
    Finish(400),
};

}  // namespace

const EventScript CEvent4719::Script = BattleScript(kRows, 400);
