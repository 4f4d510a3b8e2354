// Pc16 and the boss of floor 2 (enemy 9003); arms 213.
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},  // neither is drawn
    {2, "img1/Event/Join2.png"},
};

// Fifteen speakers, one for each phase of Lines(10, 150).
constexpr int kSpeakers10[] = {1, 16, 16, 2, 16, 16, 1, 16, 16, 2, 16, 1, 16, 16, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 0, 16}, {40, 11, 2}};
// The third field is the tier, as the ambush in 215 shows. The id 9003 has to match the one given
// to Resume(170, 9003).
constexpr EventEnemy kBoss[] = {{13, 9003, 1}};
constexpr ScriptPortrait kPortraits170[] = {{170, 0, 16, 120}};
constexpr int kSpeakers180[] = {16, 2, 1, 16, 2, 16, 1, 2, 16};
constexpr ScriptPortrait kPortraits180[] = {{190, 11, 2}, {200, 10, 1}};
constexpr FlagWrite kArms[] = {{213, 1}};

// The battle is started at 160. Resume at 170 picks up after it with Pc16's line, and its
// LineAt(120) carries the same 120 as the fourth field of kPortraits170.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 150, kSpeakers10, kPortraits10),
    Battle(160, 220, kBoss),
    Resume(170, 9003).LineAt(120).Speaker(16).Portraits(kPortraits170),
    Lines(180, 260, kSpeakers180, kPortraits180),
    Finish(270).Writes(kArms),
};

}  // namespace

const EventScript CEvent212::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {270, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
