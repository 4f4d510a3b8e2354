#include "town/CTown.h"

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"

CTown::CTown()
{
    AcsCircleL = LoadGraph("img1/Town/AcsCircleL.png", 0);
    AcsCircleS = LoadGraph("img1/Town/AcsCircleS.png", 0);
    SideAccessory00 = LoadGraph("img1/Town/SideAccessory00.png", 0);
    UpperAccessory = LoadGraph("img1/Town/UpperAccessory.png", 0);
}

void CTown::RunFrame()
{
    frameCounter += 1;
    if (facility == 0) UpdateTop();
}

void CTown::UpdateTop()
{
    // A new or loaded game keeps only progress; the derived stats are rebuilt here.
    if (system->sceneTimer == 1) {
        for (int n = 0; n < 90; ++n) {
            CRosterRecord* record = roster->GetRecord(n);
            if (record != nullptr) record->RecomputeStats(1);
        }
    }
}
