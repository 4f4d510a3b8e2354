// Twelve battles lost: Pc20 joins the party.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround0.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// No entry for phase 10, which is spoken by speaker 0. Speakers 2, 20 and 1 first talk at 20, 30
// and 40.
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {30, 1, 20}, {40, 10, 1}};
// Twenty entries for phases 10 to 200, so the talk begins in the Lines row with no single Line row
// before it.
constexpr int kSpeakers10[] = {0, 2, 20, 1, 20, 20, 2, 20, 1, 2, 20, 20, 2, 1, 20, 20, 1, 20, 2, 20};

// RecruitFirst takes 20, the character the banner at 210 names.
constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Lines(10, 200, kSpeakers10, kPortraits),
    Banner(210, 20),
    TownClose(230).ClearingPortraits().RecruitFirst(20),
};

}  // namespace

const EventScript CEvent52::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 255, 200},
};
