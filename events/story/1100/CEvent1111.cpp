// Pc21's dowsing. Until Pc21 has begun 240 battles in the front row and the party has taken 100
// battle drops, the short version plays and the event stays armed; then the long one finds
// special item 846 (one of the four keys of floor 13's boulder) and ends the event for good.
#include "events/story/1100/Story1100.h"
#include "party/CPartyRoster.h"

namespace {

// Both counts are signed: a count that has wrapped below zero is short of its mark.
constexpr ScriptBranch kByDowsingSkill[] = {
    IfBattleCount(21, CMP_LT, 240, 10),
    IfRosterWord(Word::itemsDropped, CMP_LT, 100, 10),
    Otherwise(200),
};
constexpr int kSpeakers30[] = {21, 21, 21};
constexpr int kSpeakers250[] = {21, 2, 21, 2, 21};
constexpr int kSpeakers320[] = {2, 1, 21};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 21}, {20, 10, 1}, {200, 0, 21}, {210, 10, 1}, {240, 11, 2}};
constexpr ScriptItem kFind[] = {{ITEM_SET, 846}};

// The long version opens with the short one's first four lines, word for word.
constexpr ScriptRow SameLineAs(ScriptRow row, int shortPhase)
{
    return row.TextIf(Otherwise(shortPhase));
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByDowsingSkill),
    Line(10, 21).LineAt(20).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    Lines(30, 50, kSpeakers30),
    EndWithoutFlags(60),
    SameLineAs(Line(200, 21).LineAt(20).Portraits(kPortraits), 10),
    SameLineAs(Line(210, 1).Portraits(kPortraits), 20),
    SameLineAs(Line(220, 21), 30),
    SameLineAs(Line(230, 21), 40),
    Line(240, 2).Portraits(kPortraits),
    Lines(250, 290, kSpeakers250),
    ItemNotice(300, kItemGotFormat, 846),
    Lines(320, 340, kSpeakers320),
    Finish(350).Items(kFind),
};

}  // namespace

const EventScript CEvent1111::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor11::kAlertAndBanner,
    .pictureCount = std::size(floor11::kAlertAndBanner),
    .closingPhases = {60, 350, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
