// A flower wilting in the heat. Once Pc10 has 400 front-row battles and Pc09 200, Pc10 calls a
// cold wave over it and the event is done; until then the short version plays on every visit.
#include "events/story/1300/Story1300.h"

namespace {

constexpr ScriptBranch kByBattles[] = {IfBattleCount(10, CMP_LT, 400, 10), IfBattleCount(9, CMP_LT, 200, 10),
                                       Otherwise(200)};
constexpr int kSpeakers20[] = {1, 2};
constexpr int kSpeakers210[] = {1, 10, 2, 10, 1, 2, 10, 1, 9, 10, 2, 9, 1};
constexpr int kSpeakers370[] = {10, 2, 1, 2, 9};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 1},  {200, 11, 2},
                                         {210, 10, 1}, {220, 0, 10}, {290, 1, 9}};

// The cold wave, a blue light added over everything: it rises 4 a frame to 128 on frame 32 and
// holds while the line waits, stays at 128, then falls 4 a frame (gone from frame 32).
constexpr ScriptFade kColdRises = Capped(Flash(50, 50, 255, 0, 4), 128);
constexpr ScriptFade kColdHolds = Flash(50, 50, 255, 128, 0);
constexpr ScriptFade kColdFades = Flash(50, 50, 255, 128, -4);

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByBattles),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 30, kSpeakers20, kPortraits),
    EndWithoutFlags(40),
    // The long version opens with the short one's first line.
    Line(200, 2).LineAt(20).Portraits(kPortraits),
    Lines(210, 330, kSpeakers210, kPortraits),
    Line(340, 1).LineAt(60).Fade(kColdRises),
    Line(350, 2).Fade(kColdHolds),
    Line(360, 10).LineAt(60).Fade(kColdFades),
    Lines(370, 410, kSpeakers370),
    Finish(420),
};

}  // namespace

const EventScript CEvent1312::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {40, 420, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
