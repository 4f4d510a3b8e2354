// The shop: buying main and sub equipment from a stock that grows with the deepest floor,
// selling what is held for a fifth of its price, and, once the smith's story is done,
// crafting equipment from materials.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "events/CEventManager.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"
#include "town/FacilityDrawing.h"

namespace {

using namespace facility;

// Turns a count of degrees into radians for the rotated draws; the rings turn one degree for each
// step of playTime * 60 + playFrame.
constexpr double kDegree = 0.01745329;
// Rows visible at once on the buy list; ShopScroll counts the entries hidden above the first row.
constexpr int kBuyRows = 12;
// Cells visible on the craft list: two columns of ten rows, so one scroll step moves the list by
// two entries.
constexpr int kCraftCells = 20;
// Rows per sell page, each row holding two items, which gives the 20 items per page used in
// SellPage * 20.
constexpr int kSellRows = 10;
constexpr int kHeldCap = 200;  // the shop sells nothing of which this many are held

// The first and last page of a sell category; later stories open more pages.
struct SellCategory {
    const char* label;
    int firstPage;
    int lastPage;
    // Used once event flag 2014 reaches 2; lastAfter5000 is used once flag 5000 reaches 2, and
    // that test is made first.
    int lastAfter2014;
    int lastAfter5000;
};

// Pages hold 20 item ids each, so sub equipment starting at page 10 begins near id 200. The buy
// and craft category boxes reuse the first two labels.
constexpr SellCategory kSellCategories[3] = {
    {"メイン装備", 0, 1, 1, 2},
    {"サブ装備", 10, 14, 15, 21},
    {"素材アイテム", 25, 28, 28, 29},
};

// Indexed by [mode][row]: mode 0 has three rows with the last string empty, and mode 1 inserts the
// craft row before the leave row.
constexpr const char* kMenuLabels[2][4] = {
    {"装備品購入", "所持品売却", "戻る", ""},
    {"装備品購入", "所持品売却", "装備品作成", "戻る"},
};

// Index 3 is the leave hint, which MenuHint picks for whichever row is the last one of the mode.
constexpr const char* kMenuHints[4] = {
    "装備品を購入する",
    "所持品を売却する",
    "持っている素材を使用して、新たに装備品を作成する",
    "Velmoraに戻る",
};

// Two nested unfilled boxes give a red outline two pixels wide.
void RedFrame(int x1, int y1, int x2, int y2)
{
    DrawBox(x1, y1, x2, y2, GetColor(255, 0, 0), 0);
    DrawBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, GetColor(255, 0, 0), 0);
}

// The hint line of a menu row: the craft row exists only in mode 1.
const char* MenuHint(int mode, int row)
{
    // In mode 0 row 2 is the leave row, so it gets hint 3; in mode 1 row 2 gets the craft hint and
    // row 3 gets the leave hint.
    if (row == mode + 2) return kMenuHints[3];
    return row >= 0 && row <= 2 ? kMenuHints[row] : "";
}

int ListEntry(const CTown& town, int index)
{
    // Indexes outside the list read as 0, which the craft screen treats as an empty entry.
    return index >= 0 && index < kShopListSize ? town.ShopList[index] : 0;
}

const CraftRecipe* RecipeAt(const CTown& town, int index)
{
    // Indexes outside the recipe table give nullptr, which every caller tests before use.
    return index >= 0 && index < kShopListSize ? &town.CraftRecipes[index] : nullptr;
}

// Every material of the recipe is held in the count it needs.
bool CanCraft(const CraftRecipe& recipe)
{
    // Pairs with an item of 0 or less are empty slots and are skipped, so a recipe with no
    // materials counts as craftable.
    for (const ItemAmount& pair : recipe.pairs) {
        if (pair.item > 0 && ItemStock::GetCount(pair.item) < pair.count) return false;
    }
    return true;
}

}  // namespace

void CTown::LoadShopPictures()
{
    // Nine pictures; the drawing code below uses Shop_Other[0] to [8].
    LoadFacilityPictures(Shop_Other, 9, "Shop_Other");
}

// ---- Logic

void CTown::UpdateShop()
{
    CGameSystem& s = *system;
    const int leaveRow = ShopMode + 2;
    // States: 0 fade-in, 1 menu, 2 fade-out; 10, 20 and 30 pick a category for buy, sell and
    // craft; 11 is the buy list, 21 the sell pages, 31 the craft list and 32 the craft prompt. Any
    // other value restarts at 0.
    switch (ShopState) {
    case 0: FinishFacilityFadeIn(ShopState); break;
    case 1:
        // A frame in which MoveMenuCursor reports true reads no other input.
        if (MoveMenuCursor(ShopMenuCursor, leaveRow)) break;
        // Cancel from any row, or decide on the leave row, starts the fade-out in state 2.
        if (s.IsInputPressed(INPUT_CANCEL) ||
            (s.IsInputPressed(INPUT_DECIDE) && ShopMenuCursor == leaveRow)) {
            s.sceneTimer = 0;
            ShopState = 2;
            s.PlaySe(s.seCancel);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            s.sceneTimer = 0;
            ShopScroll = 0;
            ShopRowCursor = 0;
            if (ShopMenuCursor == 0) {
                ShopState = 10;
                ShopCategory = 0;
            } else if (ShopMenuCursor == 1) {
                ShopState = 20;
            } else {
                // Only row 2 of mode 1 gets here, because in mode 0 row 2 is the leave row handled
                // above.
                ShopState = 30;
                ShopCategory = 0;
            }
            s.PlaySe(s.seDecide);
        }
        break;
    case 2: FinishFacilityFadeOut(ShopState, ShopMenuCursor); break;
    case 10:
    case 20:
    case 30: UpdateShopCategory(); break;
    case 11: UpdateShopBuyList(); break;
    case 21: UpdateShopSellPages(); break;
    case 31: UpdateShopCraftList(); break;
    case 32: UpdateShopCraftPrompt(); break;
    default: ShopState = 0; break;
    }
}

void CTown::UpdateShopCategory()
{
    CGameSystem& s = *system;
    // States 10, 20 and 30 share this handler; the state decides which list opens next.
    if (s.IsInputPressed(INPUT_UP) || s.IsInputPressed(INPUT_DOWN)) {
        if (ShopState == 20) {
            // Selling cycles through three categories, where up adds 2 modulo 3 and so steps back:
            // from 0, up gives 2 and down gives 1. Buying and crafting only toggle between two.
            const int step = s.IsInputPressed(INPUT_UP) ? 2 : 1;
            ShopCategory = (ShopCategory + step) % 3;
        } else {
            ShopCategory = ShopCategory == 0 ? 1 : 0;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        s.sceneTimer = 0;
        if (ShopState == 10) {
            ShopState = 11;
            // The buy list that follows reads ShopList up to ShopListLast.
            BuildShopStock(ShopCategory);
            s.PlaySe(s.seDecide);
        } else if (ShopState == 20) {
            const int* flags = events->eventFlags;
            // The category is clamped to 0..2 before indexing the table.
            const SellCategory& c = kSellCategories[ShopCategory >= 0 && ShopCategory <= 2 ? ShopCategory : 0];
            ShopState = 21;
            // On sell pages ShopRowCursor is the column (1 left, 2 right) and ShopScroll is the
            // row 0..9.
            ShopRowCursor = 1;
            ShopScroll = 0;
            SellPage = SellPageFirst = c.firstPage;
            // Example: sub equipment with flag 2014 at 2 and flag 5000 below 2 allows pages 10 to
            // 15.
            SellPageLast = flags[5000] >= 2 ? c.lastAfter5000 : (flags[2014] >= 2 ? c.lastAfter2014 : c.lastPage);
            s.PlaySe(s.seDecide);
        } else {
            ShopScroll = 0;
            ShopRowCursor = 0;
            BuildCraftRecipes(ShopCategory);
            // A ShopListLast of -1 means no recipes, so the screen stays in state 30 and plays the
            // error sound.
            if (ShopListLast == -1) {
                s.PlaySe(s.seError);
            } else {
                ShopState = 31;
                s.PlaySe(s.seDecide);
            }
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        s.sceneTimer = 0;
        ShopState = 1;
        ShopCategory = 0;
        s.PlaySe(s.seCancel);
    }
}

void CTown::UpdateShopBuyList()
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_UP)) {
        // Up on entry 0 wraps to the last entry. With ShopListLast 20 this gives row 11 and scroll
        // 9, which is entry 20.
        if (ShopRowCursor + ShopScroll == 0) {
            if (ShopListLast <= kBuyRows - 1) {
                ShopRowCursor = ShopListLast;
            } else {
                ShopRowCursor = kBuyRows - 1;
                ShopScroll = ShopListLast - (kBuyRows - 1);
            }
        } else if (ShopRowCursor == 0) {
            ShopScroll -= 1;
        } else {
            ShopRowCursor -= 1;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        // Down on the last entry wraps to entry 0 with no scroll.
        if (ShopRowCursor + ShopScroll >= ShopListLast) {
            ShopRowCursor = 0;
            ShopScroll = 0;
        } else if (ShopRowCursor == kBuyRows - 1) {
            ShopScroll += 1;
        } else {
            ShopRowCursor += 1;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        const int item = ListEntry(*this, ShopRowCursor + ShopScroll);
        const int64_t price = CItemDatabase::GetPrice(item);
        // A purchase is refused when the id is invalid, the money is short, or kHeldCap units are
        // already held.
        if (!ItemStock::IsValidId(item) || roster->Get64(Word::money) < price ||
            ItemStock::GetCount(item) >= kHeldCap) {
            s.PlaySe(s.seError);
        } else {
            // The spending total is raised by the price. The obtained flag makes the item show as
            // known on the sell pages.
            roster->Add64(Word::shopSpending, price);
            ItemStock::obtained[item] = 1;
            ItemStock::count[item] += 1;
            roster->Add64(Word::money, -price);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        s.sceneTimer = 0;
        // Going back keeps ShopCategory, so the red frame returns to the category just used.
        ShopState = 10;
        ShopScroll = 0;
        ShopRowCursor = 0;
        s.PlaySe(s.seCancel);
    }
}

void CTown::UpdateShopSellPages()
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_UP)) {
        // Moves through rows 0..9 and wraps at both ends.
        ShopScroll = ShopScroll <= 0 ? kSellRows - 1 : ShopScroll - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        ShopScroll = ShopScroll >= kSellRows - 1 ? 0 : ShopScroll + 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT)) {
        // Right moves from the left column to the right one; from the right column it turns to the
        // next page, wrapping from SellPageLast to SellPageFirst, and lands in the left column.
        // Left mirrors this.
        if (ShopRowCursor == 1) {
            ShopRowCursor = 2;
        } else {
            SellPage = SellPage >= SellPageLast ? SellPageFirst : SellPage + 1;
            ShopRowCursor = 1;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_LEFT)) {
        if (ShopRowCursor == 2) {
            ShopRowCursor = 1;
        } else {
            SellPage = SellPage <= SellPageFirst ? SellPageLast : SellPage - 1;
            ShopRowCursor = 2;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        // The last unit of an item is never sold.
        const int item = SellPage * 20 + ShopScroll * 2 + ShopRowCursor;
        // Example: page 10, row 3, right column gives item 200 + 6 + 2 = 208, which is sold only
        // if at least two are held.
        if (ItemStock::GetCount(item) >= 2) {
            const int64_t sale = CItemDatabase::GetSalePrice(item);
            roster->Add64(Word::shopSales, sale);
            roster->Add64(Word::money, sale);
            ItemStock::count[item] -= 1;
        } else {
            s.PlaySe(s.seError);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        ShopState = 20;
        ShopRowCursor = 0;
        ShopScroll = 0;
        s.PlaySe(s.seCancel);
    }
}

void CTown::UpdateShopCraftList()
{
    CGameSystem& s = *system;
    const int last = ShopListLast;
    // c is the visible cell 0..19, with even cells on the left and odd cells on the right; the
    // entry is c + 2 * ShopScroll, from 0 to ShopListLast.
    int& c = ShopRowCursor;
    if (s.IsInputPressed(INPUT_UP)) {
        if (last == 0) c = 0;  // a single recipe keeps the cursor on it
        else if (c >= 2) c -= 2;
        else if (last < kCraftCells) c = c + last - 1;
        else if (ShopScroll >= 1) ShopScroll -= 1;
        else {
            // At the top of a list longer than the window, up jumps to the bottom row. With
            // ShopListLast 25 this gives scroll 3, and cell 0 becomes cell 18, which is entry 24.
            c += kCraftCells - 2;
            ShopScroll = (last - 19) / 2;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        const int entry = c + 2 * ShopScroll;
        // With ShopListLast 7, down from cell 6 wraps to 0 and down from cell 7 wraps to 1;
        // otherwise the cursor moves one row.
        if (last == 0) c = 0;
        else if (last < kCraftCells) c = c >= last - 1 ? c - (last - 1) : c + 2;
        else if (c < kCraftCells - 2) c += 2;
        else if (entry < last - 1) ShopScroll += 1;
        else {
            // From the bottom row at the end of a long list, down returns to the top row of the
            // first window.
            ShopScroll = 0;
            c -= kCraftCells - 2;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        // Left and right only switch the column within the current row.
        c = c % 2 == 0 ? c + 1 : c - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        const int entry = c + 2 * ShopScroll;
        const CraftRecipe* recipe = RecipeAt(*this, entry);
        // The prompt opens only for an entry that has a result, a recipe, and every material held
        // in full.
        if (ListEntry(*this, entry) == 0 || recipe == nullptr || !CanCraft(*recipe)) {
            s.PlaySe(s.seError);
        } else {
            s.sceneTimer = 0;
            ShopState = 32;
            // 0 selects the yes answer, which is drawn first by DrawTownPrompt.
            s.yesNoCursor = 0;
            s.PlaySe(s.seDecide);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        s.sceneTimer = 0;
        ShopState = 30;
        s.PlaySe(s.seCancel);
    }
}

void CTown::UpdateShopCraftPrompt()
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        s.yesNoCursor = s.yesNoCursor == 0 ? 1 : 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE) && s.yesNoCursor == 0) {
        // The list stays in step with the prompt, so the materials are not tested again.
        const int entry = ShopRowCursor + 2 * ShopScroll;
        const int result = ListEntry(*this, entry);
        const CraftRecipe* recipe = RecipeAt(*this, entry);
        // Materials are taken only when the recipe and the result are valid; empty or invalid
        // material slots are skipped.
        if (recipe != nullptr && ItemStock::IsValidId(result)) {
            for (const ItemAmount& pair : recipe->pairs) {
                if (pair.item > 0 && ItemStock::IsValidId(pair.item)) ItemStock::count[pair.item] -= pair.count;
            }
            ItemStock::obtained[result] = 1;
            ItemStock::count[result] += 1;
            // The crafted counter stops at its limit and does not wrap.
            AddSaturating(roster->words[Word::itemsCrafted], 1);
        }
        s.PlaySe(s.CraftSound);
        ShopState = 31;
        // A timer of 50 skips the slide-in of the craft list: cells slide only while the timer is
        // below i + 8, which is at most 27.
        s.sceneTimer = 50;
    } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
        ShopState = 31;
        s.sceneTimer = 50;
        s.PlaySe(s.seCancel);
    }
}

// ---- Drawing

void CTown::DrawShop()
{
    FacilityBackdrop();
    switch (ShopState) {
    case 11:
    case 21: DrawShopLists(); break;
    case 31:
    case 32: DrawShopCraftList(); break;
    default:
        DrawShopMenu();
        // ShopState / 10 - 1 maps 10, 20 and 30 to menu rows 0, 1 and 2, where the category boxes
        // are placed.
        if (ShopState == 10 || ShopState == 20 || ShopState == 30) DrawShopCategories(ShopState / 10 - 1, true);
        break;
    }
}

void CTown::DrawShopMenuRows(const char* craftLabel)
{
    CGameSystem& s = *system;
    // Any ShopMode other than 1 is drawn as mode 0.
    const int mode = ShopMode == 1 ? 1 : 0;
    for (int i = 0; i <= mode + 2; ++i) {
        // The selected row sits 24 pixels further right and is drawn a second time additively to
        // brighten it.
        const int x = i == ShopMenuCursor ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawGraph(x, y, s.choiceBarL[4], 1);
        if (i == ShopMenuCursor) {
            Blend(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, y, s.choiceBarL[4], 1);
            NoBlend();
        }
        // Callers give their own wording for row 2 of mode 1.
        const char* label = mode == 1 && i == 2 ? craftLabel : kMenuLabels[mode][i];
        DrawFormatStringToHandle(x + 120, y + 2, White(), s.font16, "%s", label);
    }
}

void CTown::DrawShopPlaceName()
{
    CGameSystem& s = *system;
    s.DrawSprite(382, 63, CirclePanorama[4], 1, 1);
    // Alpha rises by 8 a frame, while the name slides two pixels a frame from x 60 and reaches 0
    // at frameCounter 30.
    Blend(DX_BLENDMODE_ALPHA, 8 * frameCounter);
    s.DrawSprite(s.Max(0, 60 - 2 * frameCounter), 0, LocationName, 1, 1);
    NoBlend();
}

void CTown::DrawShopMenu()
{
    CGameSystem& s = *system;
    Blend(DX_BLENDMODE_MULA, 255);
    // The tinted band is 22 pixels taller in mode 1 to hold the extra row.
    DrawBox(0, 65, 800, 140 + 22 * ShopMode, GetColor(0, 158, 112), 1);
    NoBlend();
    s.DrawSprite(382, 63, CirclePanorama[4], 1, 1);
    DrawFacilityKeeper(KeeperPortrait);
    Blend(DX_BLENDMODE_ALPHA, 8 * frameCounter);
    s.DrawSprite(s.Max(0, 60 - 2 * frameCounter), 0, LocationName, 1, 1);
    NoBlend();
    DrawShopMenuRows("装備品作成");
    DrawFacilitySide(true, 0, 255, 200);
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFrontRowBar(*roster, 0, 255, 200);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", MenuHint(ShopMode, ShopMenuCursor));
    DrawFacilityCurtain(ShopState);
}

// The category boxes beside menu row `row`; the overlay of the category states also veils the
// menu and repeats the row's bar.
void CTown::DrawShopCategories(int row, bool overlay)
{
    CGameSystem& s = *system;
    static constexpr const char* kRowLabels[3] = {"装備品購入", "所持品売却", "装備品作成"};
    static constexpr const char* kHints[3] = {
        "購入する装備品カテゴリを選択する",
        "売却する所持品の種類を選択する",
        "作成する装備品カテゴリを選択する",
    };
    const int y = 70 + 22 * row;
    // The veil darkens the menu drawn before this call; the selected bar and its label are then
    // drawn again above it.
    if (overlay) {
        Blend(DX_BLENDMODE_ALPHA, 150);
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        NoBlend();
    }
    s.DrawSpriteScaledRotated(316, y + 9, 0.5, 0.2, 0.0, s.triangle, 0);
    if (overlay) {
        DrawGraph(-40, y, s.choiceBarL[4], 1);
        Blend(DX_BLENDMODE_ADD, 255);
        DrawGraph(-40, y, s.choiceBarL[4], 1);
        NoBlend();
        DrawFormatStringToHandle(80, y + 2, White(), s.font16, "%s", kRowLabels[row]);
    }
    // Selling has three categories; buying and crafting have two.
    const int boxes = row == 1 ? 3 : 2;
    for (int j = 0; j < boxes; ++j) {
        DrawGraph(328, y + 22 * j, s.choiceBarM[4], 1);
        DrawFormatStringToHandle(336, y + 2 + 22 * j, White(), s.font16, "%s", kSellCategories[j].label);
    }
    // The red frame is drawn only for a category that has a box.
    if (ShopCategory >= 0 && ShopCategory < boxes) {
        const int j = ShopCategory;
        RedFrame(328, y + 22 * j, 499, y + 21 + 22 * j);
    }
    if (overlay) {
        s.DrawSprite(0, 0, UpperAccessory, 1, 1);
        DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", kHints[row]);
    }
}

// The panel at the foot of the list screens: the current item's name and four lines.
void CTown::DrawShopDescription(int item, bool known)
{
    CGameSystem& s = *system;
    const int panel = campMenu->pictures.nBase0;
    // The same panel is drawn three times, with alpha, additive and multiply blends, layered into
    // one backdrop.
    Blend(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(0, 492, panel, 1);
    Blend(DX_BLENDMODE_ADD, 100);
    DrawGraph(0, 492, panel, 1);
    Blend(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, panel, 1);
    NoBlend();
    // An item of 0 or less leaves the panel empty.
    if (item <= 0) return;
    const CItemDatabase& db = *roster->items;
    // Items never obtained show only a grey placeholder name.
    if (!known) {
        DrawFormatStringToHandle(10, 496, GetColor(128, 128, 128), s.font16, "%s", "？？？？？？？？");
        return;
    }
    DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), s.font16, "%s", db.GetName(item));
    for (int k = 0; k < 4; ++k) DrawFormatStringToHandle(20, 516 + 17 * k, White(), s.font16, "%s", db.GetLine(k, item));
}

// The turning ring of the list screens and the category's picture popping in on it.
void CTown::DrawShopCategoryRing(int y, int icon, bool popIn)
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    Blend(DX_BLENDMODE_ADD, 255);
    s.DrawSpriteRotated(160, y, 1.0, (s.playTime * 60 + s.playFrame) * kDegree, AcsCircleS, 1, 0, 0);
    NoBlend();
    // Over timer values 0 to 6 the icon grows from 0.64 to 1.0 in scale and turns from -72 to 0
    // degrees.
    if (popIn && t <= 6) s.DrawSpriteRotated(160, y, 0.64 + 0.06 * t, (12 * t - 72) * kDegree, icon, 1, 0, 0);
    else s.DrawSpriteRotated(160, y, 1.0, 0.0, icon, 1, 0, 0);
}

void CTown::DrawShopLists()
{
    CGameSystem& s = *system;
    const bool buying = ShopState == 11;
    const int64_t money = roster->Get64(Word::money);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 65, CursorBack, 1, 1);
    NoBlend();
    DrawShopPlaceName();
    DrawShopMenuRows("装備品の作成");
    DrawFacilitySide(false, 0, 255, 200);
    DrawFrontRowBar(*roster, 0, 255, 200);
    DrawShopCategories(buying ? 0 : 1, false);
    Blend(DX_BLENDMODE_ALPHA, 210);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    NoBlend();

    // Both formulas match the update handlers, so the panel describes the entry under the cursor.
    const int item = buying ? ListEntry(*this, ShopRowCursor + ShopScroll)
                            : SellPage * 20 + ShopScroll * 2 + ShopRowCursor;
    // Every item in the buy list is shown as known; the sell pages need the obtained flag.
    const bool known = buying || ItemStock::IsObtained(item);
    DrawShopDescription(item, known);
    if (!buying) {
        s.DrawSprite(0, 390, Shop_Other[3], 1, 1);
        s.DrawSprite(500, 397, PartyPicture(*roster, PIC_SELL_PRICE), 1, 1);
        if (known) s.DrawNumber(CItemDatabase::GetSalePrice(item), 575, 379, DIGITS_L, 0);
    }
    s.DrawSprite(0, 440, Shop_Other[3], 1, 1);
    s.DrawSprite(500, 447, PartyPicture(*roster, PIC_GOLD), 1, 1);
    s.DrawNumber(money, 575, 429, DIGITS_L, 0);

    Blend(DX_BLENDMODE_ALPHA, 200);
    s.DrawSprite(0, buying ? 130 : 90, Shop_Other[2], 1, 1);
    NoBlend();
    if (buying) s.DrawSprite(144, 138, Shop_Other[0], 1, 1);
    const int category = ShopCategory >= 0 && ShopCategory <= 2 ? ShopCategory : 0;
    DrawShopCategoryRing(buying ? 88 : 100, campMenu->skillPictures.categoryIcons[category], true);

    if (buying) {
        // Draws up to 12 rows and stops after ShopListLast.
        for (int k = 0; k < kBuyRows && k + ShopScroll <= ShopListLast; ++k) {
            const int id = ListEntry(*this, k + ShopScroll);
            const int64_t price = CItemDatabase::GetPrice(id);
            const int y = 150 + 21 * k;
            s.DrawSprite(144, y, Shop_Other[1], 1, 1);
            // Rows the money cannot pay for are dimmed; brightness is reset at the end of each
            // row.
            if (money < price) SetDrawBright(128, 128, 128);
            DrawFormatStringToHandle(152, y + 2, White(), s.font16, "%s", roster->items->GetName(id));
            DrawFormatStringToHandle(428, y + 2, White(), s.font16, "%s", "×");
            s.DrawNumber(ItemStock::GetCount(id), 440, y + 2, DIGITS_S, 0);
            s.DrawNumber(price, 494, y + 2, DIGITS_S, 0);
            SetDrawBright(255, 255, 255);
        }
        const int y = 150 + 21 * ShopRowCursor;
        RedFrame(144, y, 426, y + 21);
    } else {
        DrawItemPage(*roster, SellPage, 56, 164);
        // Column 1 starts at x 56 and column 2 at x 400.
        const int x = 56 + 344 * (ShopRowCursor - 1);
        const int y = 164 + 21 * ShopScroll;
        RedFrame(x, y, x + 344, y + 21);
    }
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", buying ? "購入する装備品を選択する" : "売却する所持品を選択する");
}

void CTown::DrawShopCraftList()
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    const bool prompt = ShopState == 32;
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 65, CursorBack, 1, 1);
    NoBlend();
    DrawShopPlaceName();
    DrawShopMenuRows("装備品作成");
    DrawFacilitySide(true, 0, 255, 200);
    // The portrait of record 13 stands in as the keeper on the craft screens.
    const CRosterRecord* smith = roster->GetRecord(13);
    DrawFacilityKeeper(smith != nullptr ? smith->portraitL : 0);
    DrawFrontRowBar(*roster, 0, 255, 200);
    Blend(DX_BLENDMODE_ALPHA, 200);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    NoBlend();
    s.DrawSprite(0, 132, Shop_Other[6], 1, 1);
    DrawShopCategoryRing(88, Shop_Other[4], !prompt);

    for (int i = 0; i < kCraftCells && i + 2 * ShopScroll <= ShopListLast; ++i) {
        const int entry = i + 2 * ShopScroll;
        const CraftRecipe* recipe = RecipeAt(*this, entry);
        const bool makeable = recipe != nullptr && CanCraft(*recipe);
        int x = i % 2 == 0 ? 62 : 402;
        const int y = 144 + 21 * (i / 2);
        // Cells slide in one after another as the list opens.
        const bool sliding = !prompt && t < i + 8;
        if (sliding) {
            // Example: cell 4 at timer 6 is drawn 18 pixels left of its place with alpha 60; it
            // settles once the timer reaches 12.
            x += 3 * (t - i) - 24;
            Blend(DX_BLENDMODE_ALPHA, 30 * (t - i));
        }
        s.DrawSprite(x, y, Shop_Other[7], 1, 1);
        const int result = ListEntry(*this, entry);
        // During the prompt every name stays white, and cells that cannot be made get the
        // Shop_Other[8] picture instead.
        const unsigned int colour = prompt || makeable ? White() : GetColor(128, 128, 128);
        DrawFormatStringToHandle(x + 8, y + 2, colour, s.font16, "%s", roster->items->GetName(result));
        DrawFormatStringToHandle(x + 285, y + 3, White(), s.font16, "%s", "×");
        s.DrawNumber(ItemStock::GetCount(result), x + 297, y + 2, DIGITS_S, 0);
        if (sliding) NoBlend();
        if (prompt && !makeable) s.DrawSprite(x, y, Shop_Other[8], 1, 1);
    }
    const int cx = ShopRowCursor % 2 == 0 ? 62 : 402;
    const int cy = 144 + 21 * (ShopRowCursor / 2);
    RedFrame(cx, cy, cx + 281, cy + 21);

    const int entry = ShopRowCursor + 2 * ShopScroll;
    const int result = ListEntry(*this, entry);
    s.DrawSprite(401, 368, Shop_Other[5], 1, 1);
    const CraftRecipe* recipe = RecipeAt(*this, entry);
    if (recipe != nullptr && result != 0) {
        // Each material shows held/needed, greyed when fewer are held than the recipe needs.
        for (int k = 0; k < kRecipePairs; ++k) {
            const ItemAmount& pair = recipe->pairs[k];
            if (pair.item <= 0) continue;
            const int held = ItemStock::GetCount(pair.item);
            const unsigned int colour = held >= pair.count ? White() : GetColor(128, 128, 128);
            DrawFormatStringToHandle(468, 386 + 16 * k, colour, s.font16, "%s", roster->items->GetName(pair.item));
            DrawFormatStringToHandle(740, 386 + 16 * k, colour, s.font16, "%d/%d", held, pair.count);
        }
    }
    // The position counter (entry of total) is hidden while the prompt is open.
    if (!prompt) {
        s.DrawNumber(entry + 1, 640, 103, DIGITS_M, 1);
        s.DrawSprite(658, 113, s.numberS[11], 1, 1);
        s.DrawNumber(ShopListLast + 1, 666, 114, DIGITS_S, 0);
    }
    DrawShopDescription(result, true);
    if (prompt) DrawShopCraftPrompt(result);
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", "素材アイテムを消費し、装備品を作成する");
}

void CTown::DrawShopCraftPrompt(int result)
{
    char line[192];
    const char* name = roster->items->GetName(result);
    // Category 0 names main equipment; every other category is named as sub equipment.
    if (ShopCategory == 0) snprintf(line, sizeof line, "素材を使用し、メイン装備「%s」を作成します。", name);
    else snprintf(line, sizeof line, "素材を使用し、サブ装備「%s」を作成します。", name);
    DrawTownPrompt(200, line, system->yesNoCursor, false);
}

void CTown::DrawTownPrompt(int veilAlpha, const char* line, int cursor, bool ringFirst)
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    Blend(DX_BLENDMODE_ALPHA, veilAlpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    NoBlend();
    // The alert box opens vertically, reaching scale 0.8 at timer 4 and full size from timer 5 on.
    s.DrawSpriteScaledRotated(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, s.alert, 0);
    Blend(DX_BLENDMODE_ALPHA, 50 * t);
    DrawFormatStringToHandle(128, 244, White(), s.font16, "%s", line);
    DrawFormatStringToHandle(128, 262, White(), s.font16, "%s", "よろしいですか？");
    NoBlend();

    const double ringAngle = (s.playTime * 60 + s.playFrame) * kDegree;
    // The ring marks the answer under the cursor; ringFirst decides whether the answers are drawn
    // over it or under it.
    const auto ring = [&] {
        Blend(DX_BLENDMODE_ADD, 255);
        s.DrawSpriteScaledRotated(500 + 150 * cursor, 350, 0.66, 0.66, ringAngle, AcsCircleS, 0);
        NoBlend();
    };
    if (ringFirst) ring();
    // The chosen answer full size, the other smaller and grey; both pop in as the box opens.
    const bool popping = t <= 6;
    const double angle = popping ? (6 * t - 42) * kDegree : 0.0;
    const int answers[2] = {s.choiceYes, s.choiceNo};
    for (int k = 0; k < 2; ++k) {
        const bool chosen = k == cursor;
        // Example: at timer 3 the chosen answer has scale 0.42 and the other 0.3, both turned -24
        // degrees; after timer 6 they rest at 1.0 and 0.66, upright.
        const double scale = chosen ? (popping ? 0.14 * t : 1.0) : (popping ? 0.1 * t : 0.66);
        if (!chosen) SetDrawBright(128, 128, 128);
        s.DrawSpriteScaledRotated(500 + 150 * k, 350, scale, scale, angle, answers[k], 0);
        SetDrawBright(255, 255, 255);
    }
    if (!ringFirst) ring();
}
