// Construction of the system object and its per-frame services: clocks, shake, frame rate
// and the eight inputs with their auto-repeat.
#include "core/CGameSystem.h"

#include "Kit.h"
#include "core/Saturate.h"
#include "core/SettingRanges.h"

namespace {

// Kit joypad bit of each input, in the order of the pressed and holdCount arrays:
// button 1, button 2, button 4, button 5, up, down, right, left.
constexpr int kInputBits[8] = {
    PAD_INPUT_1, PAD_INPUT_2, PAD_INPUT_4, PAD_INPUT_5, PAD_INPUT_UP, PAD_INPUT_DOWN, PAD_INPUT_RIGHT, PAD_INPUT_LEFT,
};

// The inputs are read in the order up, down, left, right, button 1, 2, 4, 5.
constexpr int kReadOrder[8] = {4, 5, 7, 6, 0, 1, 2, 3};

// Array index of InputKind 1..8 (up, down, left, right, decide, cancel, button 4, button 5).
constexpr int kKindIndex[9] = {-1, 4, 5, 7, 6, 0, 1, 2, 3};

}  // namespace

CGameSystem::CGameSystem()
{
    sceneState = SCENE_TITLE;
    sceneTimer = 0;
    playFrame = 0;
    playTime = 0;
    for (int& v : scratchInts) v = 0;
    for (int& v : wipeTiles) v = 0;

    for (int i = 0; i < 8; ++i) {
        pressed[i] = 0;
        holdCount[i] = 0;
    }
    shakeY = 0;
    shakeX = 0;
    shakeAmplitude = 0;
    yesNoCursor = 1;
    triggerSlot = 0;

    battleAnimation = 1;
    for (const SettingRange& range : kSettingRanges) this->*range.setting = range.initial;

    currentBgm = 0;
    bgmHandle = 0;
    fpsFrameCount = 0;
    fpsSampleTime = 0;
    measuredFps = 0;

    LoadDivGraph("img3/System/NumberL.png", 15, 15, 1, 32, 44, numberL, 0);
    LoadDivGraph("img3/System/NumberM.png", 15, 15, 1, 23, 30, numberM, 0);
    LoadDivGraph("img3/System/NumberS.png", 15, 15, 1, 15, 18, numberS, 0);
    LoadDivGraph("img3/System/NumberSS.png", 15, 15, 1, 13, 15, numberSS, 0);
    LoadDivGraph("img1/System/ElemIcon.png", 27, 27, 1, 26, 26, elementIcons, 0);

    choiceBarS[0] = LoadGraph("img1/System/ChoiceBar_S.png", 0);
    choiceBarM[0] = LoadGraph("img1/System/ChoiceBar_M.png", 0);
    choiceBarL[0] = LoadGraph("img1/System/ChoiceBar_L.png", 0);
    for (int k = 1; k <= 8; ++k) {
        char path[64];
        snprintf(path, sizeof path, "img1/System/ChoiceBar_S%d.png", k);
        choiceBarS[k] = LoadGraph(path, 0);
        snprintf(path, sizeof path, "img1/System/ChoiceBar_M%d.png", k);
        choiceBarM[k] = LoadGraph(path, 0);
        snprintf(path, sizeof path, "img1/System/ChoiceBar_L%d.png", k);
        choiceBarL[k] = LoadGraph(path, 0);
    }
    nBase = LoadGraph("img1/System/NBase.png", 0);
    triangle = LoadGraph("img1/System/Triangle.png", 0);
    alert = LoadGraph("img1/Event/Alert.png", 0);
    choiceYes = LoadGraph("img1/System/Choice_Yes.png", 0);
    choiceNo = LoadGraph("img1/System/Choice_No.png", 0);

    seError = LoadSoundMem("bgm1/SE/System_Error.wav", 3, -1);
    seDecide = LoadSoundMem("bgm1/SE/System_Decide.wav", 3, -1);
    seSelect = LoadSoundMem("bgm1/SE/System_Select.wav", 3, -1);
    seCancel = LoadSoundMem("bgm1/SE/System_Cancel.wav", 3, -1);
}

void CGameSystem::UpdateTimers()
{
    sceneTimer += 1;

    playFrame += 1;
    if (playFrame >= 60) {
        playFrame = 0;
        AddSaturating(playTime, 1);
    }

    if (shakeAmplitude == 0) {
        shakeX = 0;
        shakeY = 0;
        return;
    }
    shakeX = GetRand(shakeAmplitude);
    if (GetRand(1) == 1) shakeX = -shakeX;
    shakeY = GetRand(shakeAmplitude);
    if (GetRand(1) == 1) shakeY = -shakeY;
}

void CGameSystem::UpdateFps()
{
    fpsFrameCount += 1;
    int now = GetNowCount(0);
    // The kit's clock wraps at 2^31 ms: the difference is taken in 64 bits, and a clock that
    // went backwards starts a new period instead of stopping the count for weeks.
    int64_t elapsed = static_cast<int64_t>(now) - fpsSampleTime;
    if (elapsed >= 1000 || elapsed < 0) {
        measuredFps = fpsFrameCount;
        fpsFrameCount = 0;
        fpsSampleTime = now;
    }
}

void CGameSystem::UpdateInput()
{
    for (int index : kReadOrder) {
        if (GetJoypadInputState(DX_INPUT_KEY_PAD1) & kInputBits[index]) {
            holdCount[index] += 1;
        } else {
            holdCount[index] = 0;
        }
        int held = holdCount[index];
        pressed[index] = (held == 1 || (held >= 30 && held % 4 == 0)) ? 1 : 0;
    }
}

int CGameSystem::IsInputPressed(int kind)
{
    if (kind < 1 || kind > 8) return 0;
    return pressed[kKindIndex[kind]];
}
