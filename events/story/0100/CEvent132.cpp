// Pc14 asks again at every visit until the party has twelve recruits, then joins.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers10[] = {2, 14, 1, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 0, 14}, {30, 10, 1}};
// The same test as in 131, twelve or more of 0..49; only the joining phase differs, 50 here
// instead of 210.
constexpr ScriptBranch kRecruitTest[] = {IfRecruitedCount(0, 49, CMP_LT, 12, 500), Otherwise(50)};
// Seven entries for Lines(50, 110): (110 - 50) / 10 + 1 = 7.
constexpr int kSpeakers50[] = {14, 2, 1, 14, 14, 3, 1};
constexpr ScriptPortrait kPortraits50[] = {{100, 11, 3}};
constexpr int kSpeakers500[] = {14, 2};

// The refusal ends at 520 without writing flags, unlike the refusal in 131, so the event stays set
// to play again on the next visit.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 40, kSpeakers10, kPortraits10).Branches(kRecruitTest),
    Lines(50, 110, kSpeakers50, kPortraits50),
    Banner(120, 14),
    Finish(140).Recruit(14).AtFrame1(),
    Lines(500, 510, kSpeakers500),
    EndWithoutFlags(520),
};

}  // namespace

const EventScript CEvent132::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {140, 520, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
