// The fixed tables behind the town's lists: the warp points of the labyrinth gate, the shop's
// stock and crafting recipes, the skills each subclass teaches and the jewel exchange's catalogue.
// The builders in TownLists.cpp turn them into the lists a facility shows.
#pragma once

// Where a warp point puts the party; the rows are in the order the gate offers them.
struct WarpPoint {
    int id;  // also the number of the event flag its checkpoint sets
    int floor;
    int x;
    int y;
};

constexpr int kWarpPointCount = 60;
extern const WarpPoint kWarpPoints[kWarpPointCount];

// The story triggers the town tests on every frame, in the order it tests them; the first that
// holds starts its event.
// What a story trigger asks of its own flag.
enum TriggerFlagRule : int {
    FLAG_NOT_DONE,  // the flag is not 2: an event no other has to arm
    FLAG_ARMED,     // the flag is 1: an event armed by an earlier one
    FLAG_NONE,
};

// The further condition of a story trigger.
enum TriggerNeed : int {
    NEED_NOTHING,
    NEED_DEPARTED,           // the gate was passed once
    NEED_FIVE_RECRUITED,
    NEED_FLOOR_TWO_REACHED,
    NEED_OBTAINED_802,
    NEED_MATERIALS_AND_120,  // one each of 561 and 567 and 120 money
    NEED_ANY_MATERIAL,       // some item 500..599; also ends the chain when not held
    NEED_ITEM_517,
    NEED_TEN_CRAFTED,
    NEED_ACHIEVEMENT_25,
    NEED_FIVE_FLOORS_DONE,   // flags 516, 614, 615, 716 and 717 at 2
    NEED_TWELVE_DEFEATS,
    NEED_POST_GAME,          // flag 2014 at 1 or more and flag 54 at 0
    NEED_FLAG_60_DONE,
    NEED_TWO_806,
};

struct TownTrigger {
    int event;  // also the flag the rule reads
    TriggerFlagRule rule;
    int place;
    TriggerNeed need;
};

constexpr int kTownTriggerCount = 26;
extern const TownTrigger kTownTriggers[kTownTriggerCount];

// One item of a shop's stock: offered once the deepest floor reaches minFloor, and, where the
// row names them, once `obtained` has been obtained and while `notObtained` has not.
struct StockRow {
    int item;
    int minFloor;
    int obtained;     // 0: no test
    int notObtained;  // 0: no test
};

constexpr int kMainStockCount = 12;
constexpr int kSubStockCount = 47;
extern const StockRow kMainStock[kMainStockCount];
extern const StockRow kSubStock[kSubStockCount];

struct ItemAmount {
    int item;  // 0: an empty pair
    int count;
};

constexpr int kRecipePairs = 6;
constexpr int kRecipeUnlockItems = 3;

// A recipe: its result, its materials from the first pair on, and the items of which any one,
// once obtained, unlocks it.
struct RecipeRow {
    int result;
    ItemAmount materials[kRecipePairs];
    int unlockedBy[kRecipeUnlockItems];
};

constexpr int kMainRecipeCount = 16;
constexpr int kSubRecipeCount = 161;
extern const RecipeRow kMainRecipes[kMainRecipeCount];
extern const RecipeRow kSubRecipes[kSubRecipeCount];

constexpr int kSubclassOffers = 8;

// The skills a subclass teaches, in the order the training house lists them.
struct SubclassRow {
    int subclass;
    int skills[kSubclassOffers];
};

constexpr int kSubclassCount = 23;
extern const SubclassRow kSubclassSkills[kSubclassCount];

// An item the save house hands out and its price (in item 862 for the jewel exchange; the
// awakening exchange always takes one item 806).
struct ExchangeEntry {
    int item;
    int price;
};

// The jewel exchange's fixed goods.
constexpr int kJewelCatalogueCount = 70;
extern const ExchangeEntry kJewelCatalogue[kJewelCatalogueCount];
