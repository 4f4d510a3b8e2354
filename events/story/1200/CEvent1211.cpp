// Pc41 waits for a party that has proved itself: 30 field bosses beaten and 300 front-row
// battles each for Pc36, Pc37, Pc27 and Pc29 (whether they are companions or not). Short of
// that the party turns back and the event stays armed; past it Pc41 fights them (9122) and joins.
#include "events/story/1200/Story1200.h"
#include "party/CPartyRoster.h"

namespace {

// Signed counts, every one of them at its mark; the first that falls short gives the dead end.
constexpr ScriptBranch kByProof[] = {
    IfRosterWord(Word::fieldBossesDefeated, CMP_LT, 30, 10),
    IfBattleCount(36, CMP_LT, 300, 10),
    IfBattleCount(37, CMP_LT, 300, 10),
    IfBattleCount(27, CMP_LT, 300, 10),
    IfBattleCount(29, CMP_LT, 300, 10),
    Otherwise(200),
};
constexpr int kSpeakers20[] = {3, 24, 37, 2, 37, 2};
constexpr int kSpeakers210[] = {1, 36, 41, 41, 36, 41};
constexpr int kSpeakers290[] = {2, 36, 41, 36, 41, 36, 4, 36, 41, 2, 41, 36, 41, 2};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 2},  {20, 10, 3},  {30, 0, 24},  {40, 1, 37},  {200, 0, 41},
    {210, 11, 1}, {220, 10, 36}, {280, 0, 41, 120}, {290, 11, 2}, {300, 10, 36}, {350, 9, 4},
};
constexpr EventEnemy kPc41[] = {{13, 9122, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByProof),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    EndWithoutFlags(80),
    Line(200, 41).LineAt(20).Portraits(kPortraits),
    Lines(210, 260, kSpeakers210, kPortraits),
    Battle(270, 220, kPc41),
    Resume(280, 9122).LineAt(120).Speaker(41).Portraits(kPortraits),
    Lines(290, 420, kSpeakers290, kPortraits),
    Banner(430, 41),
    Finish(450).Recruit(41),
};

}  // namespace

const EventScript CEvent1211::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor12::kBannerOnly,
    .pictureCount = std::size(floor12::kBannerOnly),
    .closingPhases = {80, 450, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
