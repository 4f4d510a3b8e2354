// The party's field menu, opened from the town or the labyrinth: a top menu of eight entries
// and one sub-screen per entry (status, equipment, items, escape, formation, skill learning,
// rest, options). One object for the whole run; it keeps its cursors between openings.
#pragma once
#include <cstdint>

class CGameSystem;
class CTown;
class CPartyRoster;
class CLabyrinth;

// Values of CCampMenu::screen.
enum CampScreen : int {
    CAMP_TOP = 0,
    CAMP_STATUS = 1,
    CAMP_EQUIPMENT = 2,
    CAMP_ITEMS = 3,
    CAMP_ESCAPE = 4,
    CAMP_FORMATION = 5,
    CAMP_SKILL_LEARNING = 6,
    CAMP_REST = 7,
    CAMP_OPTIONS = 8,
};

// Values of CCampMenu::origin: who opened the menu.
enum CampOrigin : int {
    CAMP_FROM_TOWN = 0,
    CAMP_FROM_LABYRINTH = 1,
};

// Values of CCampMenu::topState.
enum TopMenuState : int {
    TOP_FADING_IN = 0,
    TOP_CHOOSING = 1,
    TOP_FADING_OUT = 2,
};

// Values of CCampMenu::statusState.
enum StatusState : int {
    STATUS_MAIN = 0,
    STATUS_SKILLS = 1,
    STATUS_OTHER = 2,
    STATUS_EXPLANATION = 10,
    STATUS_CHOOSING = 104,
};

// Values of CCampMenu::equipState.
enum EquipState : int {
    EQUIP_CHOOSING_MEMBER = 0,
    EQUIP_CHOOSING_SLOT = 1,
    EQUIP_LIST_MAIN = 2,  // the list of slot 0
    EQUIP_LIST_SUB = 3,   // the list of slots 1..3
};

// Values of CampSkillEntry::state.
enum SkillLearnState : int {
    SKILL_LOCKED = 0,
    SKILL_SHORT_OF_POINTS = 1,
    SKILL_LEARNABLE = 2,
    SKILL_AT_MAXIMUM = 3,
};

struct CampSkillEntry {
    int32_t id;  // 0 = empty entry
    int32_t level;
    int32_t state;  // SkillLearnState
};

constexpr int kCampSkillEntries = 60;

// The camp menu's own pictures, in the order the constructor loads them.
struct CampPictures {
    int glayBack;
    int backGradation;
    int upperAccessory;
    int menuBar;
    int nBase0;
    int nBase1;
    int rowBar;  // also drawn by the title's options screen through the system object
    int refusedMark;
    int nameBase0;
    int nameBase1;
    int rightBottom;
    int rightBottomFrame;
    int rbExplain0;
    int rbExplain1;
    int rbExplain2;
    int rbExplain3;
    int rbExplain7;
    int leftExplain;
    int statusOther0;
    int statusOther1;
    int statusOther2;
    int statusOther4;
    int statusOther5;
};

// The skill-learning screen's pictures, loaded last.
struct CampSkillPictures {
    int expBase;
    int miniExp;
    int levelUp;
    int levelUp2;  // the training house's purchase flash
    int master;
    int notAvailable;
    int categoryIcons[4];
};

class CCampMenu {
public:
    CGameSystem* system = nullptr;
    CTown* town = nullptr;
    CPartyRoster* roster = nullptr;
    CLabyrinth* labyrinth = nullptr;

    int screen;
    int origin;
    int topState;
    int topCursor;

    int statusState;
    int statusCursorFrames;
    int statusSlot;
    int statusPageFrames;
    int explainScroll;
    int explainScrollMax;

    int equipState;
    int equipCursorFrames;
    int equipListFrames;
    int equipSlotFrames;
    int equipMember;
    int equipSlot;
    int equipColumn;
    int equipRow;
    int equipPage;

    int itemsState;
    int itemsCategory;
    int itemsFrames;
    int itemsColumn;
    int itemsRow;
    int itemsPage;
    int itemsFirstPage;
    int itemsLastPage;

    int escapeState;

    int learnState;
    int learnMemberFrames;
    int learnListFrames;
    int learnMember;
    int learnRow;
    int learnScroll;
    int learnFlashFrames;
    int learnFlashRow;

    int skillCount;
    CampSkillEntry skillTable[kCampSkillEntries];

    int restState;
    int optionsState;
    int optionsCursor;

    CampPictures pictures;

    int formationState;
    int formationFrames;
    int formationFirst;
    int formationSecond;

    CampSkillPictures skillPictures;

    CCampMenu();

    // One frame while the scene state is 5: the current screen's logic, then the drawing of
    // the screen that logic left current.
    void Update();

    void UpdateTop();
    void DrawTop();
    void UpdateStatus();
    void DrawStatus();
    void UpdateEquipment();
    void DrawEquipment();
    void UpdateItems();
    void DrawItems();
    void UpdateEscape();
    void DrawEscape();
    void UpdateFormation();
    void DrawFormation();
    void UpdateSkillLearning();
    void DrawSkillLearning();
    void UpdateRest();
    void DrawRest();
    void UpdateOptions();
    void DrawOptions();

    // Packs character c's non-empty skill slots into skillTable with their learn states.
    void BuildSkillTable(int character);

    // Drawing steps the camp screens share.
    void DrawBackdrop();
    void DrawBackdropRings();
    void DrawHeader(int dimmed);
    void DrawHeaderPlates(int bright);
    void DrawHeaderMenuBar(int bright);
    void DrawMemberCursor(int slot, int frames);
    void DrawMemberHighlight(int slot);
    void DrawCharacterPortrait(int character, int frames);
    void DrawCharacterNamePlate(int character);
    void DrawRightPanel(int slot);
    void DrawDetailBox(int itemId);  // the box alone for an id below 0
    void DrawDetailTexts(int itemId);
    void DrawAlertBox(int boxAlpha);
    void DrawQuestion(const char* line1, const char* line2, int boxAlpha);
    void DrawRefusal(const char* message);
    void DrawHelpLine(const char* text);
    void DrawTopMenuBehind(const char* help);

private:
    int CharacterInSlot(int slot) const;
    int CountSkillSlots(int character) const;
    void PlaySelect();
    void PlayDecide();
    void PlayCancel();
    void PlayError();
    int Pressed(int kind);
    // The first of up, down, right and left pressed this frame, 0 for none.
    int PressedDirection();

    // Equipment helpers.
    void PreviewEquipment();
    void TakeOffEquipment();
    void EquipItem(int itemId);
    int EquipLastPage() const;
};

// Moves a formation-bar cursor: up and down change the row (wrapping between the front row
// and the top row), left and right the column within the row. Returns the new slot.
int MoveFormationCursor(int slot, int direction);
