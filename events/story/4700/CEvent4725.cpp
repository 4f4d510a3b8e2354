// The endless corridor opens: back at the great hole of floor 47 with a charm, the party hears
// Npc01, a light wraps it against the spirits, and two notice pages tell that the corridor can
// now be entered from the town. The end opens the corridor gate, arms the corridor's own events
// and starts its depth again from 0.
#include "events/CEventManager.h"
#include "events/story/4700/Story4700.h"
#include "party/CPartyRoster.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {8, "img1/Chara/Npc01_L.png"},
    {9, "img1/Chara/Npc01_S.png"},
};

constexpr int kClosingPhase = 610;

// The light that wraps the party, added over everything.
constexpr ScriptFade Light(int a, int b) { return Flash(255, 255, 255, a, b); }
constexpr ScriptFade kLightRises[] = {Light(0, 1)};
constexpr ScriptFade kLightHeld[] = {Light(100, 0)};
constexpr ScriptFade kLightBrightens[] = {Light(100, 4)};
constexpr ScriptFade kLightFades[] = {Light(480, -4)};

constexpr int kSpeakers20[] = {2, 2, -1, 40, 2, 2, 40, 1, 2, 40, 4, 4, 1, 2};
constexpr int kSpeakers190[] = {40, 4, 2, 2};
constexpr int kSpeakers240[] = {1, 40, 2, 4, 40, 2, 0, 108, 108};
constexpr int kSpeakers340[] = {1, 2};
constexpr int kSpeakers390[] = {2, 40, -1, 2, 4, 40, 2, 2, 4, 2, 40, 4, 2, 1, 1, 2, 4};

constexpr ScriptPortrait kPortraits[] = {
    {10, 9, 1}, {20, 8, 2}, {50, 11, 40}, {120, 10, 4}, {160, 8, 0}, {160, 0, 2, 61}, {370, kHideBox, 0},
};

// The end: own flag, the corridor's two information events, the depth back to 0, then the
// key, altar and token-service events of the corridor, in that order.
constexpr FlagWrite kFirst[] = {{4725, 2}, {65, 1}, {66, 1}};
constexpr FlagWrite kCorridorServices[] = {{92, 1}, {93, 1}, {94, 1}, {95, 1}, {96, 1}, {97, 1}, {98, 1}, {99, 1}};
int OpenTheCorridor(CEvent& event, const ScriptRow&)
{
    if (event.FinishWithFlags(kFirst, static_cast<int>(std::size(kFirst))) == 0) return 0;
    event.Manager->roster->words[Word::corridorLevel] = 0;
    return event.FinishWithFlags(kCorridorServices, static_cast<int>(std::size(kCorridorServices)));
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(61).Bound(67).Portraits(kPortraits),
    Lines(20, 150, kSpeakers20, kPortraits),
    // Character 2's portrait crosses to the left side.
    Wait(160, 121).Portraits(kPortraits),
    Line(170, -1),
    Line(180, 1).LineAt(61).Bound(67),
    Lines(190, 220, kSpeakers190),
    Line(230, -1).Then(231),
    Line(231, -1).Then(240),
    Lines(240, 320, kSpeakers240),
    Wait(330, 100).Flashes(kLightRises),
    Lines(340, 350, kSpeakers340).Flashes(kLightHeld),
    Wait(360, 120).Flashes(kLightBrightens),
    Wait(370, 120).Flashes(kLightFades).Portraits(kPortraits),
    Line(380, 2).LineAt(121).Bound(127),
    Lines(390, 550, kSpeakers390).Then(590),
    NoticePage(590, 0, 1, 7),
    NoticePage(600, 0, 1, 7),
    HookRow(kClosingPhase, OpenTheCorridor),
};

}  // namespace

const EventScript CEvent4725::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {kClosingPhase, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
