// Pc14 joins only a party of twelve or more recruits (roster numbers 0..49); a refusal arms the
// second asking, 132, on the same cell.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Twenty entries for Lines(10, 200), the row that carries the recruit test.
constexpr int kSpeakers10[] = {2, 1, 14, 1, 14, 14, 2, 1, 14, 1, 2, 2, 14, 2, 1, 1, 1, 14, 2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 1}, {30, 0, 14}};
// With 11 recruits in 0..49, 11 < 12 sends the talk to the refusal at 500; with 12 or more it goes
// on to 210 and the join.
constexpr ScriptBranch kRecruitTest[] = {IfRecruitedCount(0, 49, CMP_LT, 12, 500), Otherwise(210)};
constexpr int kSpeakers210[] = {14, 14, 3, 1};
constexpr ScriptPortrait kPortraits210[] = {{230, 11, 3}};
// Joining writes 132 as 2 and a refusal writes it as 1, so only the refusal arms the second
// asking.
constexpr FlagWrite kJoined[] = {{132, 2}};
constexpr int kSpeakers500[] = {14, 2};
constexpr FlagWrite kRefused[] = {{132, 1}};

// Both endings, 270 and 520, are closing phases, and the refusal path starts at 500, past the
// join's last phase.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 200, kSpeakers10, kPortraits10).Branches(kRecruitTest),
    Lines(210, 240, kSpeakers210, kPortraits210),
    Banner(250, 14),
    Finish(270).Writes(kJoined).Recruit(14).AtFrame1(),
    Lines(500, 510, kSpeakers500),
    Finish(520).Writes(kRefused),
};

}  // namespace

const EventScript CEvent131::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {270, 520, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
