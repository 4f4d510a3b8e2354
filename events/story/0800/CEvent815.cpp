// The floor's boss scene: Pc40 (in its second art, code 103) sets Pc33 (in another art, code
// 105) on the party; after the battle against 9080 Pc33 comes to, hears what Pc40 has been
// doing, and joins.
#include "events/story/0800/Story0800.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {3, "img1/Chara/Pc402_L.png"},  // portrait 103
    {4, "img1/Chara/Pc402_S.png"},  // speaker 103
    {5, "img1/Chara/Pc332_L.png"},  // portrait 105
    {6, "img1/Chara/Pc332_S.png"},  // speaker 105
};

constexpr int kSpeakers10[] = {0, 2, 1, 0, 103, 1, 103, 105, 1, 2, 103, 2, 1, 105, 103};
constexpr int kSpeakers170[] = {2, 1, 105};
constexpr EventEnemy kBoss[] = {{13, 9080, 1}};
constexpr int kSpeakers230[] = {33, 1, 6, 2,                                                     // 230..260
                                33, 33, 1,  6,  33, 1,  33, 2, 6, 33, 33, 1,  33, 33, 2,  1,  25, 1, 25,
                                1,  6,  1,  33, 33, 2,  6,  2, 33, 33, 1, 33, 33, 1,  2,  33, 33, 2, 3,
                                2,  3,  1,  2,  2,  6,  33, 1, 33, 33, 1, 33, 2,  33, 6,  1,  33};
// Pc40 steps out on frame 1 of 160, before Pc33's next line.
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2},    {30, 10, 1},  {50, 0, 103},  {80, 1, 105},
                                         {160, 0, 0, 1}, {220, 0, 33}, {240, 10, 1},  {250, 9, 6},
                                         {260, 11, 2},   {430, 9, 25}, {470, 9, 6},   {640, 9, 3},
                                         {700, 9, 6}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 150, kSpeakers10, kPortraits),
    Line(160, 105).LineAt(60).Portraits(kPortraits),
    Lines(170, 190, kSpeakers170),
    Battle(200, 220, kBoss),
    Resume(210, 9080).LineAt(120).Speaker(0),
    Line(220, 33).LineAt(30).Portraits(kPortraits),
    Lines(230, 810, kSpeakers230, kPortraits),
    Banner(820, 33),
    Finish(840).Recruit(33),
};

}  // namespace

const EventScript CEvent815::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {840, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
