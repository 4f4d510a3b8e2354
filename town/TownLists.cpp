// The town's list builders: each turns the saved progress (event flags, the deepest floor, the
// obtained flags, the recruited flags) into the list its place shows, and the warp that puts
// the labyrinth on a chosen point.
#include "Kit.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// A story flag counts as done at 2 or more.
constexpr int kFlagDone = 2;
constexpr int kJewelPriceOfAwakening = 20;
constexpr int kFirstAwakeningItem = 925;  // item 924 + n belongs to character n
constexpr int kLastAwakeningItem = 980;
constexpr int kCharacters = 56;

bool Obtained(int item)
{
    return ItemStock::obtained[item] >= 1;
}

bool InStock(const StockRow& row, int deepestFloor)
{
    if (deepestFloor < row.minFloor) return false;
    if (row.obtained != 0 && !Obtained(row.obtained)) return false;
    return row.notObtained == 0 || !Obtained(row.notObtained);
}

}  // namespace

bool RecipeUnlocked(const RecipeRow& recipe)
{
    for (int item : recipe.unlockedBy) {
        if (item != 0 && Obtained(item)) return true;
    }
    return false;
}

void CTown::BuildWarpList()
{
    for (int& id : WarpList) id = 0;
    // The start of floor 1 has no checkpoint and is always offered.
    WarpList[1] = kWarpPoints[0].id;
    int last = 1;
    for (int row = 1; row < kWarpPointCount; ++row) {
        if (events->eventFlags[kWarpPoints[row].id] >= kFlagDone) WarpList[++last] = kWarpPoints[row].id;
    }
    WarpListLast = last;
}

void CTown::WarpToPoint(int warpId)
{
    // An id the table does not know reloads the floor the labyrinth is on, where it stands.
    // The facing is never touched: the party looks the way it last looked.
    for (const WarpPoint& point : kWarpPoints) {
        if (point.id != warpId) continue;
        labyrinth->Floor = point.floor;
        labyrinth->PosX = point.x;
        labyrinth->PosY = point.y;
        break;
    }
    labyrinth->LoadFloor(labyrinth->Floor);
}

// Both shop builders start from empty lists, so a craft row never keeps a pair of the
// category shown before it; a category other than 0 or 1 leaves them empty.
static void ClearShopLists(CTown& town)
{
    for (int& item : town.ShopList) item = 0;
    for (CraftRecipe& recipe : town.CraftRecipes) recipe = CraftRecipe{};
    town.ShopListLast = -1;
}

void CTown::BuildShopStock(int category)
{
    ClearShopLists(*this);
    const StockRow* rows = category == 0 ? kMainStock : category == 1 ? kSubStock : nullptr;
    const int count = category == 0 ? kMainStockCount : category == 1 ? kSubStockCount : 0;
    const int deepest = roster->words[Word::deepestFloor];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (InStock(rows[i], deepest)) ShopList[n++] = rows[i].item;
    }
    ShopListLast = n - 1;
}

void CTown::BuildCraftRecipes(int category)
{
    ClearShopLists(*this);
    const RecipeRow* rows = category == 0 ? kMainRecipes : category == 1 ? kSubRecipes : nullptr;
    const int count = category == 0 ? kMainRecipeCount : category == 1 ? kSubRecipeCount : 0;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!RecipeUnlocked(rows[i])) continue;
        ShopList[n] = rows[i].result;
        for (int p = 0; p < kRecipePairs; ++p) CraftRecipes[n].pairs[p] = rows[i].materials[p];
        n += 1;
    }
    ShopListLast = n - 1;
}

void CTown::BuildSubclassItemList(int subclass)
{
    for (int& skill : SubclassSkillList) skill = 0;
    int n = 0;
    for (const SubclassRow& row : kSubclassSkills) {
        if (row.subclass != subclass) continue;
        for (int skill : row.skills) {
            if (skill != 0) SubclassSkillList[n++] = skill;
        }
    }
    SubclassSkillLast = n - 1;
}

void CTown::DrawFormationSlots(int x, int y, int set, int registered)
{
    if (set < 0 || set >= kFavouriteSets) return;
    DrawFormationPlates(*roster, x, y, FavouriteFormations[set]);
    if (registered == 0) DrawGraph(0, y - 120, StoredFormationCover, 1);
}

void CTown::BuildJewelExchangeList()
{
    for (ExchangeEntry& entry : ExchangeList) entry = ExchangeEntry{0, 0};
    int n = 0;
    for (const ExchangeEntry& goods : kJewelCatalogue) ExchangeList[n++] = goods;
    // Every awakening item once obtained can be had again for jewels.
    for (int item = kFirstAwakeningItem; item <= kLastAwakeningItem; ++item) {
        if (Obtained(item)) ExchangeList[n++] = ExchangeEntry{item, kJewelPriceOfAwakening};
    }
    ExchangeLast = n - 1;
}

void CTown::BuildAwakeningExchangeList()
{
    for (ExchangeEntry& entry : ExchangeList) entry = ExchangeEntry{0, 0};
    int n = 0;
    for (int c = 1; c <= kCharacters; ++c) {
        if (roster->words[Word::recruitedFlags + c] >= 1) ExchangeList[n++] = ExchangeEntry{kFirstAwakeningItem - 1 + c, 0};
    }
    ExchangeLast = n - 1;
}
