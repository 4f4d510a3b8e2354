// Pc40 in its second art (code 103) meets the party, is fought (enemy 9061) and leaves; the
// party talks over what comes next.
#include "events/story/0600/Story0600.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {3, "img1/Chara/Pc402_L.png"},  // portrait 103
    {4, "img1/Chara/Pc402_S.png"},  // the small portrait of speaker 103
};

constexpr int kSpeakers10[] = {0, 3, 1, 2, 0};
constexpr int kSpeakers70[] = {2,   1,   4, 1,   3, 103, 1,   103, 1,   2, 3,   3, 103, 3, 103, 2,   103, 103,
                               3,   1,   103, 103, 103, 3, 103, 103, 2, 1, 4, 103, 2, 103, 103, 1,   2};
constexpr ScriptPortrait kPortraits[] = {
    {20, 11, 3},   {30, 10, 1},   {40, 11, 2},   {60, 0, 103},  {90, 11, 4},   {110, 10, 3},  {130, 10, 1},
    {160, 11, 2},  {170, 10, 3},  {260, 11, 1},  {330, 11, 2},  {340, 10, 1},  {350, 10, 4},  {400, 10, 1},
    {450, 11, 1},  {460, 10, 4},  {500, 0, 0},   {500, 11, 2, 100}, {510, 10, 3}, {520, 11, 1}, {530, 10, 4},
    {550, 11, 2},  {560, 10, 1},  {570, 11, 3},
};
constexpr EventEnemy kPc40[] = {{13, 9061, 1}};
// The Alert panel stands under the battle's fade while it covers the screen.
constexpr ScriptPicture kPanel = Held(0, 180, 290, 1);
// Back from the battle Pc40 shows in its own roster portrait.
constexpr ScriptPortrait kPortraits440[] = {{440, 0, 40, 120}};
constexpr int kSpeakers450[] = {1, 4, 103, 103, 103};
constexpr int kSpeakers510[] = {3, 1, 4, 1, 2, 1, 3};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 50, kSpeakers10, kPortraits),
    Line(60, 103).LineAt(40).Portraits(kPortraits),
    Lines(70, 410, kSpeakers70, kPortraits),
    Line(420, 103).Then(421),
    Line(421, 103).Then(430),
    Battle(430, 220, kPc40).Picture(kPanel),
    Resume(440, 9061).LineAt(120).Speaker(103).Portraits(kPortraits440),
    Lines(450, 490, kSpeakers450, kPortraits),
    Line(500, 2).LineAt(100).Portraits(kPortraits),
    Lines(510, 570, kSpeakers510, kPortraits),
    Finish(580),
};

}  // namespace

const EventScript CEvent613::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {580, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
