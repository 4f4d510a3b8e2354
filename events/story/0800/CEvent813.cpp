// A talk about the damp floor. Once Pc10 has 200 front-row battles and Pc24 120, Pc24 makes a
// small sun for a flower that lacks light, which completes the event (and opens the blocker
// 822); until then the short version plays and the event stays armed.
#include "Kit.h"
#include "events/story/0800/Story0800.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // none of the three is drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByBattles[] = {IfBattleCount(10, CMP_LT, 200, 10), IfBattleCount(24, CMP_LT, 120, 10),
                                       Otherwise(200)};
constexpr int kSpeakers20[] = {1, 24, 2, 1};
constexpr int kSpeakers210[] = {1, 24, 2, 10, 2, 10, 10, 2, 10, 24, 10, 2};
constexpr int kSpeakers370[] = {1, 10, 24, 2, 10, 24, 10, 1, 10, 1, 10, 24, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 1},  {30, 0, 24},
                                         {200, 11, 2}, {210, 10, 1}, {220, 0, 24}, {240, 1, 10}};

// The sun, behind the message box: a white flash in 330 (up 8 a frame, full on frame 20, gone
// from frame 50) over an orange glow that rises to 128, holds through 340 and 350, and fades in
// 360. The blend values are passed as they are; the kit holds them to 0..255.
void DrawSun(CEvent& event)
{
    const int f = event.Frame;
    int flash = 0;
    int glow = 0;
    switch (event.Phase) {
    case 330:
        flash = f < 20 ? 8 * f : (f < 50 ? 415 - 8 * f : 0);
        glow = f < 30 ? 4 * f : 128;
        break;
    case 340:
    case 350:
        glow = 128;
        break;
    case 360:
        glow = f < 30 ? 128 - 4 * f : 0;
        break;
    default: return;
    }
    if (event.Phase == 330) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, flash);
        DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    SetDrawBright(255, 168, 0);
    SetDrawBlendMode(DX_BLENDMODE_ADD, glow);
    DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByBattles),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    EndWithoutFlags(60),
    Line(200, 2).LineAt(20).Portraits(kPortraits),
    Lines(210, 320, kSpeakers210, kPortraits),
    Line(330, 10).LineAt(80),
    Line(340, 1),
    Line(350, 24),
    Line(360, 24).LineAt(100),
    Lines(370, 510, kSpeakers370),
    Finish(520),
};

}  // namespace

const EventScript CEvent813::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, 520, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .underBox = DrawSun,
};
