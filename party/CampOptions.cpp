// Camp sub-screen 8: the seven settings, changed at once and stored when the screen is left,
// and the way back to the title.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/SettingRanges.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "party/PartyDrawing.h"

namespace {

// Rows 0..6 edit the settings in file order, each in its range (SettingRanges.h); row 7
// returns to the title. Label, help line and whether right and left toggle instead of stepping.
struct OptionRow {
    const char* label;
    const char* help;
    bool toggle;
};

// Rows 2 and 6 are the two toggles. Row 7 has no setting and only leads to the return-to-title
// question.
constexpr OptionRow kOptionRows[8] = {
    {"ＢＧＭ音量", "ＢＧＭの音量を調節します。", false},
    {"ＳＥ音量", "効果音の音量を調節します。", false},
    {"画面効果", "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。", true},
    {"画面効果・ぼかしの強さ", "画面効果がONの際の、画面ぼかし処理の強さを調節します。", false},
    {"画面効果・発光の強さ", "画面効果がONの際の、画面発光処理の強さを調節します。", false},
    {"台詞の表示スピード", "イベント時のセリフの表示スピードを調節します。", false},
    {"ダンジョンエフェクト",
     "ダンジョン内での特殊描写の有無を設定します。OFFにするとダンジョン内での動作が軽くなります。", true},
    {"タイトルに戻る", "タイトル画面に戻ります。", false},
};

constexpr int kReturnToTitleRow = 7;

// Reaches the setting through the member pointer in the ranges table. Rows outside the table give
// null, which StepSetting treats as nothing to change.
int* SettingOfRow(CGameSystem& system, int row)
{
    return row >= 0 && row < kSettings ? &(system.*kSettingRanges[row].setting) : nullptr;
}

// One step of a setting; the music volume follows at once, even when the value stayed.
void StepSetting(CGameSystem& system, int row, int step)
{
    int* value = SettingOfRow(system, row);
    if (value == nullptr) return;
    const OptionRow& r = kOptionRows[row];
    if (r.toggle) {
        *value = *value == 0 ? 1 : 0;
    } else {
        // A step past either bound is dropped, so the value stays at its bound.
        int next = *value + step;
        if (next >= kSettingRanges[row].low && next <= kSettingRanges[row].high) *value = next;
    }
    if (row == 0) ChangeVolumeSoundMem(system.bgmVolume, system.bgmHandle);
}

}  // namespace

// State 0 edits the list, state 10 asks whether to return to the title, and state 20 stops the
// music and switches scenes after 180 frames.
void CCampMenu::UpdateOptions()
{
    int& t = system->sceneTimer;
    switch (optionsState) {
    case 0:
        if (Pressed(INPUT_UP)) {
            optionsCursor = optionsCursor == 0 ? 7 : optionsCursor - 1;
            PlaySelect();
        } else if (Pressed(INPUT_DOWN)) {
            optionsCursor = optionsCursor == 7 ? 0 : optionsCursor + 1;
            PlaySelect();
        } else if (Pressed(INPUT_RIGHT)) {
            // Right and left on row 7 change nothing but still play the select sound. On the
            // toggle rows both directions flip the value.
            StepSetting(*system, optionsCursor, 1);
            PlaySelect();
        } else if (Pressed(INPUT_LEFT)) {
            StepSetting(*system, optionsCursor, -1);
            PlaySelect();
        } else if (Pressed(INPUT_CANCEL)) {
            // Only leaving with cancel stores the settings.
            t = 0;
            screen = CAMP_TOP;
            optionsCursor = 0;
            system->WriteSettings();
            PlayCancel();
        } else if (Pressed(INPUT_DECIDE)) {
            // Decide flips only the two toggle rows; on the stepped rows it does nothing.
            if (optionsCursor == 2 || optionsCursor == 6) {
                StepSetting(*system, optionsCursor, 1);
                PlayDecide();
            } else if (optionsCursor == kReturnToTitleRow) {
                optionsState = 10;
                t = 0;
                // The question opens with "no" (1) highlighted.
                system->yesNoCursor = 1;
                PlayDecide();
            }
        }
        break;
    case 10:
        if (Pressed(INPUT_RIGHT) || Pressed(INPUT_LEFT)) {
            system->yesNoCursor = system->yesNoCursor == 0 ? 1 : 0;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE) && system->yesNoCursor == 0) {
            optionsState = 20;
            t = 0;
            PlayDecide();
        } else if (Pressed(INPUT_CANCEL) || Pressed(INPUT_DECIDE)) {
            optionsState = 0;
            t = 0;
            PlayCancel();
        }
        break;
    case 20:
        // The music is stopped at frame 1, and after 180 frames the title scene starts with its
        // own music.
        if (t == 1) system->PlayBgm(BGM_NONE);
        if (t >= 180) {
            system->sceneState = SCENE_TITLE;
            t = 0;
            // The title scene is set to state 1 with its menu timer at 0, and the camp is reset to
            // its top screen, so the next camp visit starts fresh.
            system->title->titleState = 1;
            system->title->menuTimer = 0;
            optionsState = 0;
            optionsCursor = 0;
            screen = CAMP_TOP;
            topState = TOP_FADING_IN;
            topCursor = 0;
            system->PlayBgm(BGM_TITLE);
        }
        break;
    default: break;
    }
}

void CCampMenu::DrawOptions()
{
    int t = system->sceneTimer;
    unsigned int white = GetColor(255, 255, 255);
    DrawBackdrop();
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawHeaderPlates(255);
    DrawFormationBar(*roster, 150, 255, 200);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 220);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawBackdropRings();
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawHeaderMenuBar(80);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawRotaGraph(300, 160, 1.0, 0.0, pictures.rowBar, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The cursor is clamped to 0–7 before it indexes the row table.
    int cursor = optionsCursor >= 0 && optionsCursor <= 7 ? optionsCursor : 0;
    DrawFormatStringToHandle(16, 153, white, system->font16, "%s", kOptionRows[cursor].help);

    int a = system->playFrame;
    for (int i = 0; i < 8; ++i) {
        // Rows are 30 pixels apart from y 200. Row 7 places its label separately at 660,402.
        int y = 200 + 30 * i;
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
        DrawRotaGraph(500, y, 1.0, 0.0, pictures.rowBar, 1, 0);
        if (i == cursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 160);
            DrawRotaGraph(500, y, 1.0, 0.0, pictures.rowBar, 1, 0);
        }
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        if (i == kReturnToTitleRow) {
            DrawFormatStringToHandle(660, 402, white, system->font16, "%s", kOptionRows[i].label);
        } else {
            DrawFormatStringToHandle(520, y - 8, white, system->font16, "%s", kOptionRows[i].label);
            int value = *SettingOfRow(*system, i);
            unsigned int cyan = GetColor(100, 255, 255);
            // Row 2 shows ON for value 1, while row 6 shows ON for value 0.
            if (i == 2)
                DrawFormatStringToHandle(740, y - 8, cyan, system->font16, "%s", value == 1 ? "ON" : "OFF");
            else if (i == 6)
                DrawFormatStringToHandle(740, y - 8, cyan, system->font16, "%s", value == 0 ? "ON" : "OFF");
            else
                DrawFormatStringToHandle(740, y - 8, cyan, system->font16, "%d", value);
        }
        // Arrows appear only on the cursor row, and never on row 7.
        if (i != cursor || i == kReturnToTitleRow) continue;
        // The arrows bob outward; the volumes hide the arrow of the end they have reached.
        int value = *SettingOfRow(*system, i);
        // The two volume rows hide the left arrow at 0 and the right arrow at 255; every other row
        // always shows both. (a % 30) / 10 moves each arrow 0, 1 or 2 pixels outward, changing
        // every 10 frames.
        bool left = i >= 2 || value > 0;
        bool right = i >= 2 || value < 255;
        if (left) DrawRotaGraph(734 - (a % 30) / 10, y + 1, 0.12, kHalfTurn, system->triangle, 1, 0);
        if (right) DrawRotaGraph(782 + (a % 30) / 10, y + 1, 0.12, 0.0, system->triangle, 1, 0);
    }

    DrawFormatStringToHandle(12, 12, white, system->font16, "設定したいオプション項目の選択");
    // The question box grows 10 alpha per frame up to 150 at frame 15, and stays during state 20
    // under the flash.
    if (optionsState == 10 || optionsState == 20)
        DrawQuestion("ゲームを中止し、タイトル画面に戻りますか？", "セーブされていないゲーム状況は破棄されます。",
                     10 * t < 150 ? 10 * t : 150);
    if (optionsState == 20) {
        // The white flash rises by 2 alpha per frame while the 180-frame wait runs.
        SetDrawBlendMode(DX_BLENDMODE_ADD, ClampBlend(2 * t));
        DrawBox(0, 0, 800, 600, white, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}
