// Ward trade: offers a fixed number of wards for remnants at a fixed rate; param is
// rate x 1000 + wards asked.
#include <cstdio>

#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "events/system/TokenServices.h"
#include "labyrinth/CLabyrinth.h"

CEvent99::CEvent99(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 34);
}

int CEvent99::Update()
{
    BeginFrame(kTokenServiceLayout);
    CLabyrinth& lab = *Labyrinth;
    const int asked = Param % 1000;
    const int rate = Param / 1000;
    char ask[160];
    snprintf(ask, sizeof ask, "七星の残滓を得る為に、七星の護りを%d捧げますか？", asked);

    switch (Phase) {
    case 0:
        if (Frame < 20) return 0;
        // Wards won in battles count towards the trade as well.
        Phase = lab.CorridorSteps + lab.CorridorBonusSteps < asked ? 100 : 10;
        Frame = 0;
        return 0;
    case 100:
    case 110: {
        char offer[160];
        snprintf(offer, sizeof offer, "七星の護りを%d捧げる事で七星の残滓を得る事ができるようだが、", asked);
        // A refused trade still leaves the cell, as a finished one does.
        if (ShowNotice(100, offer, GetEventText(TEXT_TRADE_SHORT), nullptr, 0, 10, 10, 40)) Phase = 60;
        return 0;
    }
    default: break;
    }

    const char* const question[3] = {GetEventText(TEXT_TRADE_OFFER), ask, nullptr};
    char banner[128];
    snprintf(banner, sizeof banner, "七星の残滓を%d手に入れた！", rate * asked);
    bool landed = false;
    const int result = RunTokenService(*this, question, banner, &landed);
    if (landed) {
        // The step budget pays first, then the wards won in battles.
        if (lab.CorridorSteps >= asked) {
            lab.CorridorSteps -= asked;
        } else {
            lab.CorridorBonusSteps -= asked - lab.CorridorSteps;
            lab.CorridorSteps = 0;
        }
        lab.CorridorTokens += rate * asked;
    }
    return result;
}
