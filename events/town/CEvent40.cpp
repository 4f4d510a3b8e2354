// The shop keeper asks for the mending of a broken umbrella: one each of items 561 and 567 and 120.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround4.png"},
    {1, "img1/Event/ItemBase1.png"},
    {2, "img1/Event/EventGraph00.png"},
};

constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 2}, {20, 0, 13}, {30, 10, 4}, {60, 11, 1}, {90, 10, 3}, {110, 11, 2}, {130, 10, 1}, {140, 10, 1},
};
constexpr int kSpeakers20[] = {13, 4};
constexpr int kSpeakers50[] = {13, 1, 13, 13, 3, 13, 2, 13};

// The panel and the umbrella slide in together; later phases show them at rest.
constexpr ScriptPicture kSlidingIn[] = {SlideIn(1, -240, -200, -140, 0), SlideIn(2, 340, 380, 300, 1)};
constexpr ScriptPicture kAtRest[] = {Held(1, -200, -140, 0), Held(2, 380, 300, 1)};
// Phase 130 when both materials and the money are there; nothing is taken.
constexpr ScriptBranch kHeld[] = {IfItemCount(561, CMP_LT, 1, 140), IfItemCount(567, CMP_LT, 1, 140),
                                  IfMoney(CMP_LT, 120, 140), Otherwise(130)};
constexpr FlagWrite kArms41[] = {{41, 1}};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 2).Portraits(kPortraits).LineAt(20),
    Lines(20, 30, kSpeakers20, kPortraits),
    Wait(40, 80).Pictures(kSlidingIn),
    Lines(50, 120, kSpeakers50, kPortraits).Pictures(kAtRest).Branches(kHeld),
    Line(130, 1).Portraits(kPortraits).Pictures(kAtRest).Then(150),
    Line(140, 1).Portraits(kPortraits).Pictures(kAtRest),
    Line(150, 13).Portraits(kPortraits).Pictures(kAtRest),
    TownClose(160).Pictures(kAtRest).Writes(kArms41),
};

}  // namespace

const EventScript CEvent40::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
};
