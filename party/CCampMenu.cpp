// The camp menu object, its per-frame dispatch, the top menu and the skill table.
#include "party/CCampMenu.h"

#include <cstdio>
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/CampShared.h"
#include "party/PartyPictures.h"
#include "tables/CSkillCatalogue.h"
#include "town/CTown.h"

namespace {

// Help line of each top-menu entry.
constexpr const char* kTopHelp[8] = {
    "キャラクターのステータスを閲覧する",
    "キャラクターの装備を変更する",
    "所持している装備、素材、特殊アイテムを確認する",
    "ダンジョンを脱出し、Velmoraに帰還する",
    "パーティの隊列を変更する",
    "キャラのスキルポイントを使用してスキルを習得する",
    "ダンジョン内で休憩し、TPを消費する事でMPを回復させる",
    "各種オプション設定を行う",
};

}  // namespace

// Returns the help line for top-menu entries 0 to 7 and an empty string for anything else, so
// DrawTop can pass topCursor straight in without checking it.
const char* CampTopHelp(int entry)
{
    return (entry >= 0 && entry < 8) ? kTopHelp[entry] : "";
}

// Puts every screen at its starting state: the top menu fades in, the origin is the town until the
// caller sets it, and the skill table is emptied. It then loads each picture as a graphics handle
// that the Draw methods use.
CCampMenu::CCampMenu()
{
    screen = CAMP_TOP;
    origin = CAMP_FROM_TOWN;
    topState = TOP_FADING_IN;
    topCursor = 0;

    statusState = STATUS_CHOOSING;
    statusCursorFrames = 0;
    statusSlot = 0;
    statusPageFrames = 0;
    explainScroll = 0;
    explainScrollMax = 0;

    equipState = EQUIP_CHOOSING_MEMBER;
    equipCursorFrames = 0;
    equipListFrames = 0;
    equipSlotFrames = 0;
    equipMember = 0;
    equipSlot = 0;
    equipColumn = 1;
    equipRow = 0;
    equipPage = 0;

    itemsState = 0;
    itemsCategory = 0;
    itemsFrames = 0;
    itemsColumn = 1;
    itemsRow = 0;
    itemsPage = 0;
    itemsFirstPage = 0;
    itemsLastPage = 0;

    escapeState = 0;

    learnState = 0;
    learnMemberFrames = 0;
    learnListFrames = 0;
    learnMember = 0;
    learnRow = 0;
    learnScroll = 0;
    learnFlashFrames = 100;
    learnFlashRow = 0;

    skillCount = 0;
    // Id 0 marks an empty entry, so the table starts with no skills in it.
    for (CampSkillEntry& e : skillTable) e = {0, 0, 0};

    restState = 0;
    optionsState = 0;
    optionsCursor = 0;

    pictures.glayBack = LoadGraph("img1/Town/GlayBack.png", 0);
    pictures.backGradation = LoadGraph("img1/Town/BackGradation0.png", 0);
    pictures.upperAccessory = LoadGraph("img1/Menu/UpperAccessory.png", 0);
    pictures.menuBar = LoadGraph("img1/Menu/MenuBar2.png", 0);
    pictures.nBase0 = LoadGraph("img1/Menu/NBase0.png", 0);
    pictures.nBase1 = LoadGraph("img1/Menu/NBase1.png", 0);
    pictures.rowBar = LoadGraph("img1/Menu/NBase2.png", 0);
    pictures.refusedMark = LoadGraph("img1/Menu/Other0.png", 0);
    pictures.nameBase0 = LoadGraph("img1/Menu/Status_NameBase0.png", 0);
    pictures.nameBase1 = LoadGraph("img1/Menu/Status_NameBase1.png", 0);
    pictures.rightBottom = LoadGraph("img1/Menu/Status_RightBottom.png", 0);
    pictures.rightBottomFrame = LoadGraph("img1/Menu/Status_RightBottomFrame.png", 0);
    pictures.rbExplain0 = LoadGraph("img1/Menu/Status_RBExplain0.png", 0);
    pictures.rbExplain1 = LoadGraph("img1/Menu/Status_RBExplain1.png", 0);
    pictures.rbExplain2 = LoadGraph("img1/Menu/Status_RBExplain2.png", 0);
    pictures.rbExplain3 = LoadGraph("img1/Menu/Status_RBExplain3.png", 0);
    pictures.rbExplain7 = LoadGraph("img2/Menu/Status_RBExplain7.png", 0);
    pictures.leftExplain = LoadGraph("img1/Menu/Status_LExplain0.png", 0);
    pictures.statusOther0 = LoadGraph("img1/Menu/Status_Other0.png", 0);
    pictures.statusOther1 = LoadGraph("img1/Menu/Status_Other1.png", 0);
    pictures.statusOther2 = LoadGraph("img2/Menu/Status_Other2.png", 0);
    pictures.statusOther4 = LoadGraph("img2/Menu/Status_Other4.png", 0);
    pictures.statusOther5 = LoadGraph("img2/Menu/Status_Other5.png", 0);

    formationState = 0;
    formationFrames = 0;
    formationFirst = 0;
    formationSecond = 0;

    skillPictures.expBase = LoadGraph("img1/Menu/Skill_ExpBase3.png", 0);
    skillPictures.miniExp = LoadGraph("img1/Menu/Skill_MiniExp2.png", 0);
    skillPictures.levelUp = LoadGraph("img1/Menu/Skill_LevelUp.png", 0);
    skillPictures.levelUp2 = LoadGraph("img1/Menu/Skill_LevelUp2.png", 0);
    skillPictures.master = LoadGraph("img1/Menu/Skill_Master.png", 0);
    skillPictures.notAvailable = LoadGraph("img1/Menu/Skill_NaN.png", 0);
    for (int k = 0; k < 4; ++k) {
        char path[64];
        // Builds the paths Inspect_Icon0.png to Inspect_Icon3.png, one for each of the four
        // category icons.
        snprintf(path, sizeof path, "img1/Menu/Inspect_Icon%d.png", k);
        skillPictures.categoryIcons[k] = LoadGraph(path, 0);
    }
}

void CCampMenu::Update()
{
    // A screen value outside the enum runs no logic here and, below, draws nothing, so the frame
    // stays blank until something changes screen.
    switch (screen) {
    case CAMP_TOP: UpdateTop(); break;
    case CAMP_STATUS: UpdateStatus(); break;
    case CAMP_EQUIPMENT: UpdateEquipment(); break;
    case CAMP_ITEMS: UpdateItems(); break;
    case CAMP_ESCAPE: UpdateEscape(); break;
    case CAMP_FORMATION: UpdateFormation(); break;
    case CAMP_SKILL_LEARNING: UpdateSkillLearning(); break;
    case CAMP_REST: UpdateRest(); break;
    case CAMP_OPTIONS: UpdateOptions(); break;
    default: break;
    }
    // The logic may have changed the screen: this frame already draws the new one.
    switch (screen) {
    case CAMP_TOP: DrawTop(); break;
    case CAMP_STATUS: DrawStatus(); break;
    case CAMP_EQUIPMENT: DrawEquipment(); break;
    case CAMP_ITEMS: DrawItems(); break;
    case CAMP_ESCAPE: DrawEscape(); break;
    case CAMP_FORMATION: DrawFormation(); break;
    case CAMP_SKILL_LEARNING: DrawSkillLearning(); break;
    case CAMP_REST: DrawRest(); break;
    case CAMP_OPTIONS: DrawOptions(); break;
    default: break;
    }
}

// ---- small services

int CCampMenu::CharacterInSlot(int slot) const
{
    // GetFormation gives 0 for a slot out of range, which is the same value as an empty slot.
    return roster->GetFormation(slot);
}

int CCampMenu::CountSkillSlots(int character) const
{
    // Counts only the non-empty skill slots (id not 0). An unknown character number gives 0.
    const CRosterRecord* record = roster->GetRecord(character);
    if (record == nullptr) return 0;
    int n = 0;
    for (const SkillSlot& slot : record->skills)
        if (slot.id != 0) n += 1;
    return n;
}

void CCampMenu::PlaySelect()
{
    system->PlaySe(system->seSelect);
}

void CCampMenu::PlayDecide()
{
    system->PlaySe(system->seDecide);
}

void CCampMenu::PlayCancel()
{
    system->PlaySe(system->seCancel);
}

void CCampMenu::PlayError()
{
    system->PlaySe(system->seError);
}

int CCampMenu::Pressed(int kind)
{
    return system->IsInputPressed(kind);
}

int CCampMenu::PressedDirection()
{
    // The order of this list settles ties: with up and right both held, up is returned.
    for (int kind : {INPUT_UP, INPUT_DOWN, INPUT_RIGHT, INPUT_LEFT})
        if (Pressed(kind)) return kind;
    return 0;
}

int MoveFormationCursor(int slot, int direction)
{
    // The slots form three rows of four. Up goes 0→4→8→0 and down goes the other way, 0→8→4→0.
    // Left and right wrap inside a row, so slot 7 moved right gives 4 and slot 4 moved left gives
    // 7.
    switch (direction) {
    case INPUT_UP: return slot >= 8 ? slot - 8 : slot + 4;
    case INPUT_DOWN: return slot <= 3 ? slot + 8 : slot - 4;
    case INPUT_RIGHT: return slot % 4 == 3 ? slot - 3 : slot + 1;
    case INPUT_LEFT: return slot % 4 == 0 ? slot + 3 : slot - 1;
    default: return slot;
    }
}

// ---- top menu

void CCampMenu::UpdateTop()
{
    // A reference to the scene timer that the whole system shares. This method only resets it and
    // never advances it, and each state waits for it to reach a set frame.
    int& t = system->sceneTimer;
    switch (topState) {
    case TOP_FADING_IN:
        // Twenty frames matches DrawTop's fade-in, whose black box alpha of 300 − 15·t falls to 0
        // at t = 20.
        if (t == 20) {
            t = 0;
            topState = TOP_CHOOSING;
        }
        break;
    case TOP_CHOOSING:
        if (Pressed(INPUT_UP) || Pressed(INPUT_DOWN)) {
            // Up and down both swap between the rows 0–3 and 4–7, because the grid has only two
            // rows: cursor 2 becomes 6 and 6 becomes 2.
            topCursor = topCursor <= 3 ? topCursor + 4 : topCursor - 4;
            PlaySelect();
        } else if (Pressed(INPUT_RIGHT)) {
            // Right wraps inside the row: 3 becomes 0 and 7 becomes 4.
            topCursor = topCursor % 4 == 3 ? topCursor - 3 : topCursor + 1;
            PlaySelect();
        } else if (Pressed(INPUT_LEFT)) {
            topCursor = topCursor % 4 == 0 ? topCursor + 3 : topCursor - 1;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            // The timer is reset so that the sub-screen starts its own animations at frame 0.
            t = 0;
            learnMemberFrames = 0;
            // Entries 0 to 7 map onto CAMP_STATUS to CAMP_OPTIONS (values 1 to 8). The screen
            // changes even when the entry is refused, and the refusal is then carried by that
            // screen's state value.
            screen = topCursor + 1;
            bool inTown = origin == CAMP_FROM_TOWN;
            switch (topCursor) {
            case 1:
                equipState = EQUIP_CHOOSING_MEMBER;
                PlayDecide();
                break;
            // Escape is refused in the town, and also when the labyrinth's EndlessMode is 2. Each
            // refusal has its own escapeState value. Only the accepted case, state 0, sets the
            // yes/no cursor before the question is asked.
            case 3:
                if (inTown) {
                    escapeState = 100;
                    PlayError();
                } else if (labyrinth != nullptr && labyrinth->EndlessMode == 2) {
                    escapeState = 101;
                    PlayError();
                } else {
                    escapeState = 0;
                    system->yesNoCursor = 1;
                    PlayDecide();
                }
                break;
            case 5:
                // Skill learning is open only from the town, and rest (below) only from the
                // labyrinth. The refused case opens the screen with state 100.
                learnState = inTown ? 0 : 100;
                if (inTown)
                    PlayDecide();
                else
                    PlayError();
                break;
            case 6:
                restState = inTown ? 100 : 0;
                if (inTown)
                    PlayError();
                else
                    PlayDecide();
                break;
            default: PlayDecide(); break;
            }
        } else if (Pressed(INPUT_CANCEL)) {
            t = 0;
            topState = TOP_FADING_OUT;
            PlayCancel();
        } else if (Pressed(INPUT_BUTTON4)) {
            t = 0;
            topState = TOP_FADING_OUT;
            PlayDecide();
        }
        break;
    case TOP_FADING_OUT:
        // Thirty frames of fade-out, drawn by DrawTop as a black box whose alpha is 15·t.
        if (t == 30) {
            // Handed back past the opener's first frame, so walking on rolls no encounter.
            t = 2;
            topState = TOP_FADING_IN;
            // Resetting the state and the cursor here makes the next opening start at the fade-in
            // with entry 0 selected. The scene to return to is chosen from origin.
            topCursor = 0;
            system->sceneState = origin == CAMP_FROM_TOWN ? SCENE_TOWN : SCENE_LABYRINTH;
        }
        break;
    default: break;
    }
}

void CCampMenu::DrawTop()
{
    int t = system->sceneTimer;
    DrawBackdrop();
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawHeader(0);
    DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), system->font16, "%s", CampTopHelp(topCursor));

    if (topState != TOP_FADING_IN) {
        DrawFormationBar(*roster, 150, 255, 200);
    } else {
        // The party base is drawn twice in multiply mode, first at 255 and then at 100, which
        // darkens it more than a single pass would.
        int base = PartyPicture(*roster, PIC_PARTY_BASE);
        SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
        DrawGraph(0, 487, base, 1);
        SetDrawBlendMode(DX_BLENDMODE_MULA, 100);
        DrawGraph(0, 487, base, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        // The panels slide and fade in one after another, panel i starting on frame i.
        for (int i = 0; i < kFormationSlots; ++i) {
            int x = FormationPanelX(i);
            int y = FormationPanelY(i);
            // Until frame i + 12, panel i sits 36 − 3·(t − i) pixels left of its place. For
            // example, panel 2 at t = 5 is 27 pixels left, and from t = 14 it is in place. Its
            // alpha (t − i)·20 rises over the same frames.
            if (t < i + 12) x -= 36 - 3 * (t - i);
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, ClampBlend((t - i) * 20));
            DrawMemberPanel(*roster, x, y, CharacterInSlot(i), 150, 255, 200);
        }
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }

    if (topState == TOP_FADING_IN) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, ClampBlend(300 - 15 * t));
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    } else if (topState == TOP_FADING_OUT) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, ClampBlend(15 * t));
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}

// ---- skill table

void CCampMenu::BuildSkillTable(int character)
{
    // The whole table is cleared first, so every entry after the last packed skill stays empty. An
    // unknown character therefore leaves an empty table.
    for (CampSkillEntry& e : skillTable) e = {0, 0, 0};
    const CRosterRecord* record = roster->GetRecord(character);
    if (record == nullptr) return;
    int next = 0;
    for (const SkillSlot& slot : record->skills) {
        if (slot.id == 0) continue;
        // Entries are packed in slot order with no gaps, so entry n is the n-th non-empty slot,
        // not slot n.
        CampSkillEntry& e = skillTable[next++];
        e.id = slot.id;
        e.level = slot.level;
        // Fixed abilities 1..12 and their family 25..36 share the twelve unlock flags.
        bool locked = (slot.id >= 1 && slot.id <= 12 && record->skillAccess[slot.id - 1] == 0) ||
                      (slot.id >= 25 && slot.id <= 36 && record->skillAccess[slot.id - 25] == 0);
        // The checks run in order: locked, then at maximum level, then short of points. A locked
        // skill at its maximum level therefore shows as locked. For example, id 27 reads
        // skillAccess[2], the same flag as id 3.
        if (locked)
            e.state = SKILL_LOCKED;
        else if (slot.level >= CSkillCatalogue::GetMaxLevel(slot.id))
            e.state = SKILL_AT_MAXIMUM;
        else if (record->skillPoints < CSkillCatalogue::GetCost(slot.id))
            e.state = SKILL_SHORT_OF_POINTS;
        else
            e.state = SKILL_LEARNABLE;
    }
}
