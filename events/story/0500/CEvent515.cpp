// Pc22 bars the way, fights the party (enemy 9051) and joins after the battle: the guardian
// battles' skeleton with a recruit and no picture.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers10[] = {0, 2, 1};
constexpr int kSpeakers50[] = {2, 22, 1, 22, 22, 2, 22, 22, 1, 2, 22, 2};
constexpr int kSpeakers190[] = {2,  22, 1,  22, 2, 22, 2, 22, 1, 2, 1,  22,
                                22, 1,  22, 2,  1, 2,  1, 2,  22, 2};
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {30, 10, 1}, {40, 0, 22}, {190, 11, 2}, {210, 10, 1}};
constexpr EventEnemy kPc22[] = {{13, 9051, 1}};
constexpr ScriptPortrait kPortraits180[] = {{180, 0, 22, 120}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    // A voice first: no portrait before the line of phase 10.
    Lines(10, 30, kSpeakers10, kPortraits),
    Line(40, 22).LineAt(60).Portraits(kPortraits),
    Lines(50, 160, kSpeakers50),
    Battle(170, 220, kPc22),
    Resume(180, 9051).LineAt(120).Speaker(22).Portraits(kPortraits180),
    Lines(190, 400, kSpeakers190, kPortraits),
    Banner(410, 22),
    Finish(430).Recruit(22),
};

}  // namespace

const EventScript CEvent515::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {430, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
