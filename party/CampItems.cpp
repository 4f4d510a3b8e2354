// Camp sub-screen 3: a read-only browser of the item stock by category and page.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Pages of each category: the first, and the last before and after the story flags.
struct ItemCategory {
    int firstPage;
    int lastPage;
    int lastPageAfter2014;
    int lastPageAfter5000;
};

// Before any flag, category 1 spans pages 10–14. After flag 2014 it ends at 15, and after flag
// 5000 at 21.
constexpr ItemCategory kItemCategories[4] = {
    {0, 1, 1, 2},
    {10, 14, 15, 21},
    {25, 28, 28, 29},
    {40, 42, 42, 48},
};

// The same test as on the equipment screen: a flag counts only at value 2 or more, and not at all
// without an event manager.
bool FlagDone(const CGameSystem& system, int flag)
{
    return system.events != nullptr && system.events->eventFlags[flag] >= 2;
}

int LastPageOf(const CGameSystem& system, const ItemCategory& category)
{
    // Flag 5000 is checked first, so it outranks 2014.
    if (FlagDone(system, 5000)) return category.lastPageAfter5000;
    if (FlagDone(system, 2014)) return category.lastPageAfter2014;
    return category.lastPage;
}

}  // namespace

// State 0 chooses one of four categories and state 1 browses its pages. Nothing here changes the
// stock.
void CCampMenu::UpdateItems()
{
    if (itemsState == 0) {
        itemsFrames += 1;
        if (Pressed(INPUT_RIGHT)) {
            itemsCategory = itemsCategory == 3 ? 0 : itemsCategory + 1;
            PlaySelect();
        } else if (Pressed(INPUT_LEFT)) {
            itemsCategory = itemsCategory == 0 ? 3 : itemsCategory - 1;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            // The mask keeps the table index within 0–3.
            const ItemCategory& category = kItemCategories[itemsCategory & 3];
            system->sceneTimer = 0;
            itemsState = 1;
            itemsColumn = 1;
            itemsRow = 0;
            // The first and last pages are stored when the category opens, so a flag finished
            // while browsing does not change the range until it is reopened.
            itemsPage = category.firstPage;
            itemsFirstPage = category.firstPage;
            itemsLastPage = LastPageOf(*system, category);
            PlayDecide();
        } else if (Pressed(INPUT_CANCEL)) {
            screen = CAMP_TOP;
            itemsCategory = 0;
            itemsFrames = 0;
            PlayCancel();
        }
        return;
    }

    if (Pressed(INPUT_UP)) {
        // Rows wrap within 0–9; this list has no take-off bar.
        itemsRow = itemsRow == 0 ? 9 : itemsRow - 1;
        PlaySelect();
    } else if (Pressed(INPUT_DOWN)) {
        itemsRow = itemsRow == 9 ? 0 : itemsRow + 1;
        PlaySelect();
    } else if (Pressed(INPUT_RIGHT)) {
        if (itemsColumn == 1) {
            itemsColumn = 2;
        } else {
            itemsColumn = 1;
            // In category 3 before any flag, right from page 42 column 2 goes to page 40 column 1.
            itemsPage = itemsPage >= itemsLastPage ? itemsFirstPage : itemsPage + 1;
        }
        PlaySelect();
    } else if (Pressed(INPUT_LEFT)) {
        if (itemsColumn == 2) {
            itemsColumn = 1;
        } else {
            itemsColumn = 2;
            itemsPage = itemsPage <= itemsFirstPage ? itemsLastPage : itemsPage - 1;
        }
        PlaySelect();
    } else if (Pressed(INPUT_CANCEL)) {
        // Category, page and icon frames stay, so the icons do not replay their opening.
        itemsState = 0;
        PlayCancel();
    }
}

void CCampMenu::DrawItems()
{
    DrawBackdrop();
    system->DrawSprite(0, 0, town->SideAccessory00, 1, 1);
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawHeader(0);
    DrawFormationBar(*roster, 150, 255, 200);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    DrawHelpLine(itemsState == 0 ? "閲覧する所持品のカテゴリを選択する" : "詳細を閲覧したい所持品を選択する");

    int band = PartyPicture(*roster, PIC_EQUIP_BASE);
    // The list band is faint (alpha 64) during category choice and opaque while browsing.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, itemsState == 1 ? 255 : 64);
    system->DrawSpriteScaledRotated(450, 372, 1.4, 2.45, 0.0, band, 0);
    system->DrawSpriteScaledRotated(450, 372, 1.4, 2.45, 0.0, band, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // The icons spin and grow into place over the first frames of the category choice.
    int f = itemsFrames;
    // At frame 0 the icons are at 0.64 scale and -72 times kDegree; at frame 6 they reach 1.0 and
    // 0. Unchosen icons are drawn grey at two thirds of that scale.
    double scale = f > 6 ? 1.0 : 0.64 + 0.06 * f;
    double angle = f <= 6 ? (12 * f - 72) * kDegree : 0.0;
    auto drawIcon = [&](int i) {
        bool chosen = i == itemsCategory;
        if (!chosen) SetDrawBright(128, 128, 128);
        DrawRotaGraph(120 + 130 * i, 172, chosen ? scale : scale * 2 / 3, angle, skillPictures.categoryIcons[i], 1,
                      0);
        SetDrawBright(255, 255, 255);
    };
    for (int i = 0; i < 4; ++i) drawIcon(i);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    double turn = (60 * system->playTime + system->playFrame) * kDegree;
    system->DrawSpriteRotated(120 + 130 * itemsCategory, 172, 1.0, turn, town->AcsCircleS, 1, 0, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The chosen icon is drawn again after the additive ring so it sits on top of it.
    drawIcon(itemsCategory & 3);

    // The same page, row and column layout as the equipment list, with rows only from 0 to 9.
    int id = 20 * itemsPage + 2 * itemsRow + itemsColumn;
    if (itemsState == 1) {
        DrawItemPage(*roster, itemsPage, 56, 274);
        unsigned int red = GetColor(255, 0, 0);
        int left = 344 * itemsColumn - 288;
        int right = 344 * itemsColumn + 56;
        int top = 274 + 21 * itemsRow;
        DrawBox(left, top, right, top + 21, red, 0);
        DrawBox(left + 1, top + 1, right - 1, top + 20, red, 0);
    } else {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 64);
        // During category choice, the first page of the highlighted category is shown faded.
        DrawItemPage(*roster, kItemCategories[itemsCategory & 3].firstPage, 56, 274);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    // Details appear only while browsing, and only for items that were held at some point.
    DrawDetailBox(itemsState == 1 && ItemStock::IsObtained(id) ? id : -1);
}
