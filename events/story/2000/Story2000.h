// Floor 20, events 2010..2023: the two seal guardians (2010, 2011) and the summit scene (2012),
// the final battle and the ending (2013), the two boss rushes (2020, 2021) and the two silent
// rematches that stand on the guardians' cells (2022, 2023). Their pictures are the notice panel
// and the join pictures that the story's battle scenes all load (storyshapes::kAlertAndJoin).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT_WITH_PARAM(2010)
DUSK_SCRIPT_EVENT_WITH_PARAM(2011)
DUSK_SCRIPT_EVENT(2012)
DUSK_SCRIPT_EVENT_WITH_PARAM(2013)
DUSK_SCRIPT_EVENT_WITH_PARAM(2020)
DUSK_SCRIPT_EVENT_WITH_PARAM(2021)
DUSK_SCRIPT_EVENT_WITH_PARAM(2022)
DUSK_SCRIPT_EVENT_WITH_PARAM(2023)

namespace rush {

// The white flash of a won rush, under alpha blend: 2 x frame + frame / 2 up to frame 59
// (147), then 615 - 6 x frame, full on frame 60 and down to 1 on frame 119.
inline constexpr ScriptFade kFlash[] = {
    Frames(Halves(White(0, 2), 1), 1, 59),
    Frames(White(615, -6), 60, 119),
};

// The item-316 notice, without a hide phase: alpha 50 x frame; decide after row.bound moves on.
int PrizeNotice(CEvent& event, const ScriptRow& row);
// The same notice held back behind the flash of its phase: 50 x frame - 6000, seen from frame 121.
int PrizeBehindFlash(CEvent& event, const ScriptRow& row);
// The results notice, two rows: from frame 60 on at 50 x frame - 3000; decide after row.bound.
int ResultsNotice(CEvent& event, const ScriptRow& row);


// A seal guardian (2010, 2011): a talk, the battle with Boss in slot 13 (music 210), the talk
// after it and the key item Key it shrinks into; a key already held stays as it is.
inline constexpr int kGuardianSpeakers20[] = {1, 2, 1, 2, 1};
inline constexpr int kGuardianSpeakers100[] = {1, -1, 2};
inline constexpr int kGuardianSpeakers150[] = {1, 2};
inline constexpr ScriptPortrait kGuardianPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
template <int Boss>
inline constexpr EventEnemy kGuardian[] = {{13, Boss, 1}};
template <int Key>
inline constexpr ScriptItem kGuardianKey[] = {{ITEM_GIVE_ONCE, Key}};
template <int Boss, int Key>
inline constexpr ScriptRow kGuardianRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kGuardianPortraits),
    Lines(20, 60, kGuardianSpeakers20, kGuardianPortraits).Then(80),
    Battle(80, 210, kGuardian<Boss>),
    Resume(90, Boss).LineAt(120).Speaker(2).Portraits(kGuardianPortraits),
    Lines(100, 120, kGuardianSpeakers100, kGuardianPortraits),
    ItemNotice(130, kItemGotFormat, Key),
    Lines(150, 160, kGuardianSpeakers150),
    Finish(170).Items(kGuardianKey<Key>),
};
template <int Boss, int Key>
constexpr EventScript GuardianScript()
{
    return {.constants = {.trigger = 1, .symbol = 7, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = storyshapes::kAlertAndJoin,
            .pictureCount = static_cast<int>(std::size(storyshapes::kAlertAndJoin)),
            .closingPhases = {170, -1, -1},
            .rows = kGuardianRows<Boss, Key>,
            .rowCount = static_cast<int>(std::size(kGuardianRows<Boss, Key>))};
}

}  // namespace rush
