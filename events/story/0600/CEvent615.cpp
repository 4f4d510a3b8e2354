// The third stone: the guardian rows of 614 with more talk before the notice of key item 843.
#include "events/story/0600/Story0600.h"
#include "events/story/GuardianRows.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},  // never drawn
    {2, "img1/Event/Join2.png"},
    {3, "img1/Event/EventGraph11.png"},
};

// These three lines come before the stone's picture slides in at phase 40.
constexpr int kSpeakers10[] = {2, 6, 1};
constexpr int kSpeakers50[] = {2, 6, 1};
constexpr int kSpeakers100[] = {6, 6, 1};
// Pc1 sits in slot 9 at phases 30 and 120, next to Pc6 in slot 10.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 6}, {30, 9, 1}, {100, 10, 6}, {120, 9, 1}};
// Enemy 9072 is named again by the Resume row of phase 90, so the two are kept alike.
constexpr EventEnemy kGuardian[] = {{13, 9072, 1}};
constexpr ScriptPortrait kPortraits90[] = {{90, 11, 2, 120}};
// The stone is given at the closing phase 150, after the notice of phase 130 has named it, and
// only when none is held yet.
constexpr ScriptItem kStone[] = {{ITEM_GIVE_ONCE, 843}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 30, kSpeakers10, kPortraits),
    GuardianSlideIn(40),
    WithGuardian(Lines(50, 70, kSpeakers50)),
    GuardianBattle(80, kGuardian),
    Resume(90, 9072).LineAt(120).Speaker(2).Portraits(kPortraits90),
    Lines(100, 120, kSpeakers100, kPortraits),
    ItemNotice(130),
    Finish(150).Items(kStone),
};

}  // namespace

const EventScript CEvent615::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {150, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
