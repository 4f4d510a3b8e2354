// Floor 20, events 2010..2023: the two seal guardians (2010, 2011) and the summit scene (2012),
// the final battle and the ending (2013), the two boss rushes (2020, 2021) and the two silent
// rematches that stand on the guardians' cells (2022, 2023).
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

// The pictures of the guardians, the rushes and the rematches: the notice panel, and the join
// pictures that the story's battle scenes all load and these never draw.
inline constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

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

// The rush's own silent rematch: the boss in slot 13, music 210, and an end 100 frames after
// the battle hands back with the boss's record at 100.
template <int Boss>
inline constexpr EventEnemy kRematchBoss[] = {{13, Boss, 1}};
template <int Boss>
inline constexpr ScriptRow kRematchRows[] = {
    Wait(0, 20),
    Battle(10, 210, kRematchBoss<Boss>),
    ResumeRecord(20, Boss, 100).EndsInside(),
};
template <int Boss>
constexpr EventScript RematchScript()
{
    return {.constants = {.trigger = 1, .symbol = 7, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = kPictures,
            .pictureCount = static_cast<int>(std::size(kPictures)),
            .closingPhases = {20, -1, -1},
            .rows = kRematchRows<Boss>,
            .rowCount = static_cast<int>(std::size(kRematchRows<Boss>))};
}

}  // namespace rush
