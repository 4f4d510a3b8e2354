// The last scene, at (60, 76) of the changed floor 21: a talk, then the closing picture comes up
// out of black and whitens away, and the game goes back to the title's menu. It never writes its
// flag, so a reloaded game plays it again.
#include "events/story/2100/Story2100.h"

#include "core/CGameSystem.h"
#include "core/CTitleScene.h"

namespace {

using namespace deepfloors;

constexpr int kPicturePhase = 5000;
constexpr int kWhiteOutPhase = 5010;
constexpr int kClosingPicture = 1;

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {kClosingPicture, "img3/Event/EventT.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers20[] = {13, 1,  2, 51, 1, 13, 2, 51, 1, 2, 13, 1, 51, 2, 1,
                               13, 51, 2, 1,  2, 51, 1, 13, 2, 1, 51, 2, 13, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 0, 13}, {40, 11, 2}, {50, 1, 51}, {310, kAllSlots, 0}};

// The picture rises out of black (300 - 3 x frame) and then whitens (2 x frame, added).
constexpr ScriptPicture kPicture = Held(kClosingPicture, 0, 0, 0);
constexpr ScriptFade kOutOfBlack[] = {Black(300, -3)};
constexpr ScriptFade kWhitening[] = {Flash(255, 255, 255, 0, 2)};

// Decide or cancel, once the picture has stood for 120 frames, moves on to the white-out.
int ShowClosingPicture(CEvent& event, const ScriptRow&)
{
    CGameSystem& system = *event.System;
    if (event.Frame >= 120 && (system.IsInputPressed(INPUT_DECIDE) || system.IsInputPressed(INPUT_CANCEL))) {
        event.Phase = kWhiteOutPhase;
        event.Frame = 0;
    }
    return 0;
}

// 150 frames of white, then the title's menu with its music, as the camp menu's way back does.
// The event goes on returning 0: from then on the frame loop runs the title and no longer calls it.
int HandOverToTitle(CEvent& event, const ScriptRow&)
{
    if (event.Frame == 150 && event.System->title != nullptr) event.System->title->ReturnToTitle();
    return 0;
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 41).Portraits(kPortraits),
    Lines(20, 300, kSpeakers20, kPortraits),
    Wait(310, 20).Portraits(kPortraits).Then(kPicturePhase),
    HookRow(kPicturePhase, ShowClosingPicture).Picture(kPicture).Flashes(kOutOfBlack),
    HookRow(kWhiteOutPhase, HandOverToTitle).Picture(kPicture).Flashes(kWhitening),
};

}  // namespace

const EventScript CEvent2124::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {310, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
