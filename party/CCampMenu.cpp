#include "party/CCampMenu.h"

#include "Kit.h"
#include "core/CGameSystem.h"

CCampMenu::CCampMenu()
{
    rowBar = LoadGraph("img1/Menu/NBase2.png", 0);
}

void CCampMenu::Update()
{
    // Back to the labyrinth past its first frame, so leaving the menu rolls no encounter.
    if (system->IsInputPressed(INPUT_CANCEL)) {
        system->PlaySe(system->seCancel);
        system->sceneState = SCENE_LABYRINTH;
        system->sceneTimer = 2;
    }
}
