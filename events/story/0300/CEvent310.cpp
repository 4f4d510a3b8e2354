// The party finds item 822; with floor 2's 214 and floor 4's 416 done as well, floor 5's 510
// is armed.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Twelve speakers for Lines(10, 120).
constexpr int kSpeakers10[] = {2, 4, 2, 4, 4, 1, 4, 4, 2, 3, 4, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 4}, {60, 0, 1}, {100, 1, 3}};
// Both entries act at 150. The kAllSlots entry comes first, and the entry for 3 carries 140, the
// same value as the row's LineAt(140).
constexpr ScriptPortrait kPortraits150[] = {{150, kAllSlots, 0, 1}, {150, 11, 3, 140}};
constexpr int kSpeakers160[] = {3, 3, 1, 3, 1, 3, 1};
constexpr ScriptPortrait kPortraits160[] = {{180, 10, 1}};
// This is the same three-flag test that 214 uses: 510 is written only when 214, 310 and 416 all
// compare equal to 2. The two lists should be changed together.
constexpr ScriptBranch kAllThreeDone[] = {IfFlag(214, CMP_EQ, 2, 0), IfFlag(310, CMP_EQ, 2, 0),
                                          IfFlag(416, CMP_EQ, 2, 0)};
constexpr FlagWrite kGate[] = {{510, 1}};
// The count becomes 1 whatever it was.
constexpr ScriptItem kItems[] = {{ITEM_SET, 822}};

// The notice for item 822 at 130 runs with Out(50, 20). The count itself is set only in
// Finish(230), after all the lines.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 120, kSpeakers10, kPortraits10),
    ItemNotice(130, kItemGotFormat, 822).Out(50, 20),
    Line(150, 3).LineAt(140).Portraits(kPortraits150),
    Lines(160, 220, kSpeakers160, kPortraits160),
    Finish(230).WritesWhen(kAllThreeDone, kGate).Items(kItems),
};

}  // namespace

const EventScript CEvent310::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {230, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
