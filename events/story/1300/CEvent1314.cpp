// Pc46 tests the party. She only takes it seriously once Pc11 has 400 front-row battles and item
// 288 has ever been obtained (held or not); then she fights (9130), records the party's level
// and joins. Until then the short version plays on every visit.
#include "events/story/1300/Story1300.h"

namespace {

// Only the banner's pictures: this scene shows no notice.
constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kTestReady[] = {IfBattleCount(11, CMP_LT, 400, 10), IfItemObtained(288, CMP_LT, 1, 10),
                                       Otherwise(200)};
constexpr int kSpeakers20[] = {-1, 2, 11, 1, 11, 2};
constexpr int kSpeakers210[] = {-1, 2,  0, 1,  11, 2,  46, 1,  46, 11, 46, 2,
                                46, 1, 11, 46, 2,  46, 1, 46, 11, 46, 1,  46};
constexpr int kSpeakers470[] = {11, 2, 1, 11};
constexpr int kSpeakers520[] = {2, 46, 1, 11, 46, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1},  {30, 11, 2},  {40, 0, 11},       {200, 10, 1},
                                         {220, 11, 2}, {250, 9, 11}, {270, 0, 46},       {460, 0, 46, 120},
                                         {470, 11, 11}, {480, 10, 2}, {490, 9, 1}};
constexpr EventEnemy kTester[] = {{13, 9130, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kTestReady),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    EndWithoutFlags(80),
    Line(200, 1).LineAt(20).Portraits(kPortraits),
    Lines(210, 440, kSpeakers210, kPortraits),
    Battle(450, 220, kTester),
    Resume(460, 9130).LineAt(120).Speaker(46).Portraits(kPortraits),
    Lines(470, 500, kSpeakers470, kPortraits),
    Line(510, 46).LineAt(40),
    Lines(520, 570, kSpeakers520),
    Banner(580, 46),
    Finish(600).Recruit(46),
};

}  // namespace

const EventScript CEvent1314::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {80, 600, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
