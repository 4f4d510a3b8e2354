// The doppelganger of Pc28 (shadow 2028). Pc50 stands beside it for a moment and withdraws;
// beaten, the shadow leaves one black fragment (item 861).
#include "events/story/4800/Story4800.h"

namespace {

using namespace deepfloors;

// The same shadow id is used for the enemy entry and for DeepResume at phase 310, so changing it
// here keeps the two in step.
constexpr int kShadow = 2028;
constexpr EventEnemy kEnemies[] = {{13, kShadow, 1}};

// Each speaker list has one entry per phase, in steps of ten, across its Lines range; for example,
// these seven cover phases 20 to 80.
constexpr int kSpeakers20[] = {28, 2, 2, 28, 28, 2, 28};
constexpr int kSpeakers100[] = {2, 28, 2, 28, 0};
constexpr int kSpeakers180[] = {50, 2, 50, 50, 50};
constexpr int kSpeakers240[] = {29, 28, 2, 2, 1028, 28};
constexpr int kSpeakers320[] = {1, -1, 1, 28, 1};
constexpr int kSpeakers390[] = {29, 28, 28, 1, 28, 29};
// Each entry starts with a phase that a row covers; for example, 1028's portrait arrives at phase
// 90 with that LateLine.
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 2},  {20, 10, 28},  {90, 0, 1028}, {150, 1, 50},  {230, 1, 0},
    {240, 9, 29}, {320, 10, 1},  {350, 11, 28}, {390, 0, 29},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 2), 31).Portraits(kPortraits),
    Lines(20, 80, kSpeakers20, kPortraits),
    LateLine(Line(90, 1028), 61).Portraits(kPortraits),
    Lines(100, 140, kSpeakers100),
    LateLine(Line(150, 50), 31).Portraits(kPortraits),
    Line(160, 2).Then(180),
    Lines(180, 220, kSpeakers180),
    // Pc50 withdraws.
    LateLine(Line(230, 28), 91).Portraits(kPortraits),
    Lines(240, 290, kSpeakers240, kPortraits),
    Battle(300, 250, kEnemies),
    DeepResume(310, kShadow).LineAt(120).Speaker(-1),
    Lines(320, 360, kSpeakers320, kPortraits),
    FragmentNotice<1>(370),
    Lines(390, 440, kSpeakers390, kPortraits),
    Finish(450),
};

}  // namespace

// 450 must match the phase of Finish(450) above, so changing one without the other breaks the
// match.
const EventScript CEvent4815::Script = BattleScript(kRows, 450);
