// The town scene: the square and its eight places, the story triggers that start the town's
// events, the achievement announcements and their rewards, the two gates into the labyrinth,
// and the slot-list storage the title shares with the save house.
#pragma once
#include <cstdint>

#include "core/SlotHeader.h"
#include "town/TownTables.h"

class CGameSystem;
class CCampMenu;
class CPartyRoster;
class CLabyrinth;
class CEventManager;

// Values of CTown::facility: the place the town shows.
enum TownFacility : int {
    PLACE_SQUARE = 0,
    PLACE_LEVEL_UP_HOUSE = 1,
    PLACE_TRAINING_HOUSE = 2,
    PLACE_PARTY_HOUSE = 3,
    PLACE_SHOP = 4,
    PLACE_RECORDS_HOUSE = 5,
    PLACE_LABYRINTH_GATE = 6,
    PLACE_SAVE_HOUSE = 7,
    PLACE_CORRIDOR_GATE = 8,
};

// The materials of one craftable result.
struct CraftRecipe {
    ItemAmount pairs[kRecipePairs];
};

// Whether a recipe is offered: once any of the items that unlock it was obtained.
bool RecipeUnlocked(const RecipeRow& recipe);

// Whether a story trigger's further condition holds (its flag rule aside).
bool TownTriggerNeedHolds(TriggerNeed need, const int* flags, const CPartyRoster& roster);

// Value of CTown::destination that opens the camp menu instead of a place.
constexpr int kDestinationCampMenu = 500;
// A reward code at or above this is money: the amount is the code less this.
constexpr int kRewardMoneyBase = 1000000000;
constexpr int kRewardSlots = 200;
constexpr int kWarpListSize = 100;
constexpr int kShopListSize = 200;
constexpr int kExchangeListSize = 500;
constexpr int kFavouriteSets = 3;
constexpr int kDefeatedListSize = 10000;  // one entry per enemy id 0..9999
// The warp id of the start of floor 1.
constexpr int kWarpFloorOneStart = 100;

class CTown {
public:
    CGameSystem* system = nullptr;
    CCampMenu* campMenu = nullptr;
    CPartyRoster* roster = nullptr;
    CLabyrinth* labyrinth = nullptr;
    CEventManager* events = nullptr;

    int facility = 0;
    int destination = 0;  // 1..8, or kDestinationCampMenu
    int squareState = 0;
    int squareCursor = 0;  // row r leads to place r + 1
    int cursorFrames = 100;
    int Base_Other0 = 0;
    int Base_LNB[8] = {};
    int Base_LNS[8] = {};
    int newMarks[200] = {};
    int rewardQueue[kRewardSlots] = {};
    int frameCounter = 0;

    // Stand-in places (1..5, 7 until their own screens land): fade in, decide or cancel leaves.
    int placeState = 0;

    // Level-up house block.
    int LevelUpState = 0;
    int LevelUpMenuCursor = 0;
    int LevelUpListPos = 0;  // cell 0..13 of the visible page: even left, odd right
    int LevelUpListRow = 0;  // first visible row of two
    int LevelUpCount = 0;
    int LevelUpCharacter = 0;
    int LevelUpLevel = 0;
    int BonusCursor = 0;
    int ItemCursor = 1;  // 1..20: odd left, even right
    int ItemTarget = 0;  // formation slot
    int ItemPage = 0;
    int LevelUpWork = 0;
    int LevelUpGains[100] = {};  // by roster number: levels gained by the last level up all
    int Shrine_Lv[19] = {};

    // Training house block.
    int TrainingState = 0;
    int SubclassMenuOpen = 0;
    int TrainingMenuCursor = 0;
    int TrainingListCursor = 0;   // cell 0..13 of the visible page, two a row
    int TrainingListTopRow = 0;
    int TrainingRowCursor = 0;    // stat row 0..14, or row of the subclass choices
    int TrainingFlashFrames = 0;
    int SubclassChoices[32] = {};
    int SubclassChoicesLast = 0;
    int SubclassSkillList[kSubclassOffers] = {};  // filled by BuildSubclassItemList
    int SubclassSkillLast = 0;
    int SubclassSkillCursor = 0;
    int TrainingCharacter = 0;
    int Lib_ST[18] = {};

    // Shop block.
    int ShopMode = 0;  // 1: the menu offers crafting; fixed for the visit
    int ShopState = 0;
    int ShopMenuCursor = 0;
    int ShopCategory = 0;  // 0 main equipment, 1 sub equipment, 2 materials (selling only)
    int ShopRowCursor = 0;  // buy: row 0..11; sell: column 1..2; craft: cell 0..19
    int ShopScroll = 0;     // buy: first entry shown; sell: row 0..9; craft: first row of two
    int SellPage = 0;
    int SellPageFirst = 0;
    int SellPageLast = 0;
    int Shop_Other[9] = {};

    // Achievements block.

    // Records house block: the pictures the square's announcements share.
    int RecordsState = 0;
    int RecordsFrames = 0;  // frames since a grid was opened
    int RecordsMenuCursor = 0;
    // (enemy id, defeat count) of every enemy defeated at least once, in rising id order.
    int DefeatedEnemyList[kDefeatedListSize][2] = {};
    int DefeatedEnemyLast = -1;
    int RecordsCursorA = 0;  // compendium: the entry shown; grids: the column
    int RecordsCursorB = 0;  // grids: the row
    int Scl_Other[9] = {};
    int Scl_KindName[13] = {};

    // Labyrinth gate block.
    int GateState = 0;
    // Entry 0 is the way back; 1..WarpListLast the warp ids offered.
    int WarpList[kWarpListSize] = {};
    int WarpListLast = 0;
    int WarpCursor = 0;
    int WarpScroll = 0;

    // Save house block; the title's slot list uses the same storage.
    int SaveHouseState = 0;
    int SaveMenuCursor = 0;
    int SaveSlot = 1;    // 1..5, the slot highlighted in the slot lists
    int SaveFailed = 0;  // 1 while the result line tells of a save that did not go through
    int GuidePortrait = 0;
    int GuidePictures[21] = {};  // 0..14 loaded on entering, 15..20 by the constructor
    int SlotUsedFlags[6] = {};   // by slot number 1..5
    SlotHeader SlotHeaderView;
    int ExchangeRowCursor = 0;  // visible row 0..11 of an exchange list
    int ExchangeScroll = 0;     // index of its first visible row

    // Party house block: the stored formations, the only town fields the save files hold.
    int PartyHouseState = 0;
    int PartyHouseCursor = 0;
    int PartyHouseChoice = 0;  // removal scope 0..1 (1: outside the formation), or favourite 0..2
    int FavouritePopFrames = 0;
    int PartyHouseYesNo = 0;  // 0 yes, 1 no
    int SlotPopFrames = 0;
    int FormationSlotCursor = 0;
    int RosterListCursor = 0;  // 0..13 over the rows shown: column = value mod 2, row = value / 2
    int RosterListTopRow = 0;
    int Vil_Other[9] = {};
    int FavouriteRegistered[kFavouriteSets] = {};
    int FavouriteFormations[kFavouriteSets][12] = {};

    // Town lists block: what the list builders fill, rebuilt each time a place opens one and
    // never saved. The buy list and the craft list share ShopList; the two exchanges share
    // ExchangeList. A Last of -1 is an empty list.
    int ShopList[kShopListSize] = {};
    CraftRecipe CraftRecipes[kShopListSize] = {};  // row r belongs to ShopList entry r
    int ShopListLast = 0;
    ExchangeEntry ExchangeList[kExchangeListSize] = {};
    int ExchangeLast = 0;
    int StoredFormationCover = 0;  // laid over a favourite formation not registered yet

    // Corridor gate block.
    int CorridorGateState = 0;
    int CorridorGateCursor = 0;
    int ADgn_Other[2] = {};

    int KeeperPortrait = 0;
    int BackGround = 0;
    int BackGradation = 0;
    int CirclePanorama[9] = {};
    int SideAccessory00 = 0;
    int GradeAccessory = 0;
    int UpperAccessory = 0;  // also the top frame of the battle screens and the labyrinth
    int LocationName = 0;
    int LocationNameBase = 0;
    int AcsCircleS = 0;
    int AcsCircleL = 0;
    int BlackStripe = 0;
    int GlayBack = 0;
    int CursorBack = 0;

    CTown();
    CTown(const CTown&) = delete;
    CTown& operator=(const CTown&) = delete;

    // One frame of the town while the scene state is 1.
    void RunFrame();

    // The square.
    void UpdateTop();
    void DrawTop();
    // Enters `destination` at the end of the square's fade-out; leaves a place for the square.
    void EnterPlace();
    void LeavePlace();
    // The layers every place screen starts with.
    void FacilityBackdrop(int secondGradation = 1, int stripe = 1);
    void FacilityHeader(int cursorBand = 1);
    void FacilityHeaderWith(int panorama, int keeper, int cursorBand = 1);
    // What the shop and the party house share: their nine numbered pictures
    // img1/Town/<name>N.png, the fade in and out at their states 0 and 2, the wrapping menu
    // cursor (true when up or down moved it), the side accessories in the place's colour and
    // the keeper sliding in with its shadow.
    void LoadFacilityPictures(int* pictures, int count, const char* name);
    void FinishFacilityFadeIn(int& state);
    void FinishFacilityFadeOut(int& state, int& cursor);
    bool MoveMenuCursor(int& cursor, int lastRow);
    void DrawFacilityCurtain(int state);
    void DrawFacilitySide(bool grade, int r, int g, int b);
    void DrawFacilityKeeper(int portrait);
    // The large ring's angle: twelve degrees a second with a small overshoot.
    double RingAngle() const;
    // The places whose own screens have not been built: backdrop and header, decide or cancel
    // goes back to the square.
    void UpdatePlaceStandIn();
    void DrawPlaceStandIn();

    // The level-up house, with its bonus allocation and special items.
    void UpdateLevelUpHouse();
    void DrawLevelUpHouse();

    // The training house: stat training, skill reset and subclass learning.
    void UpdateTrainingHouse();
    void DrawTrainingHouse();
    void LoadTrainingPictures();

    // The labyrinth gate.
    void UpdateLabyrinthGate();
    void DrawLabyrinthGate();
    void BuildWarpList();
    void WarpToPoint(int warpId);
    // The save house, with its two exchanges (states 30..49) and the slot screen the
    // exchanges draw under their lists.
    void UpdateSaveHouse();
    void DrawSaveHouse();
    void DrawSaveHouseScreen(int withFirstPortrait);
    void UpdateExchange();
    void DrawExchange();
    // The Yes and No buttons under the shared yes/no cursor; the chosen one tinted or plain.
    void DrawYesNoChoice(int tintChosen);
    // The records house: the enemy compendium and the two achievement grids.
    void UpdateRecordsHouse();
    void DrawRecordsHouse();
    void BuildDefeatedEnemyList();
    // The town's lists: the shop's stock and recipes by category (0 main, 1 sub equipment),
    // the training house's subclass offers, the party house's favourite formations and the
    // save house's two exchanges.
    void BuildShopStock(int category);
    void BuildCraftRecipes(int category);
    void BuildSubclassItemList(int subclass);
    void DrawFormationSlots(int x, int y, int set, int registered);
    void BuildJewelExchangeList();
    void BuildAwakeningExchangeList();
    // The corridor gate.
    void UpdateCorridorGate();
    void DrawCorridorGate();
    // The shop.
    void UpdateShop();
    void DrawShop();
    void LoadShopPictures();
    void UpdateShopCategory();
    void UpdateShopBuyList();
    void UpdateShopSellPages();
    void UpdateShopCraftList();
    void UpdateShopCraftPrompt();
    void DrawShopMenu();
    void DrawShopMenuRows(const char* craftLabel);
    void DrawShopPlaceName();
    void DrawShopCategories(int row, bool overlay);
    void DrawShopDescription(int item, bool known);
    void DrawShopCategoryRing(int y, int icon, bool popIn);
    void DrawShopLists();
    void DrawShopCraftList();
    void DrawShopCraftPrompt(int result);
    // The party house.
    void UpdatePartyHouse();
    void DrawPartyHouse();
    void LoadPartyHousePictures();
    int FavouriteIndex() const;
    void UpdateFormationSlots();
    void UpdateFormationList();
    // Takes off the equipment of every recruited character (scope 0) or of those outside the
    // formation (scope 1) and recomputes them with full gauges.
    void RemoveEquipmentInBulk(int scope);
    void CallFavourite(int k);
    void RegisterFavourite(int k);
    void DrawPartyHouseHint(const char* hint);
    void DrawPartyHouseMenu();
    void DrawRemovalChoice();
    void DrawFormationEditor();
    void DrawFavouriteScreen();
    // The yes/no prompt of the shop and the party house, over a black veil.
    void DrawTownPrompt(int veilAlpha, const char* line, int cursor, bool ringFirst);

    // Achievements and their rewards; the names and texts the records house shows.
    int CheckAchievements(int mode);
    int CheckExtraAchievements(int mode);
    void EarnAchievement(int index);
    void EarnExtraAchievement(int index);
    void QueueReward(int code);
    void GrantRewards();
    void DrawAchievementName(int x, int y, int index);
    void DrawExtraAchievementName(int x, int y, int index);
    void DrawAchievementText(int x, int y, int index, int state);
    void DrawExtraAchievementText(int x, int y, int index, int state);

private:
    void RunStockRules();
    void RunTriggerChain();
    // Clears what one expedition or corridor run carried, before a gate hands over.
    void PrepareDeparture();
    void SwapPlacePictures(const char* backGround, const char* gradation, const char* name, const char* cursor,
                           const char* alertBox);
    void DrawAnnouncement();
};

// The label of a warp id on the labyrinth gate's list ("" for an id that has none).
void WarpLabel(int warpId, char* out, int size);
