// The scene a frame of a long run shows, as the legibility check samples it: the scene and what
// part of it is on screen (a town place and its state, a floor, a battle's phase, an event, a
// camp screen); empty for a part of a scene not worth a look of its own. A run looks once at
// each scene it passes.
#pragma once
#include <string>

#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "town/CTown.h"

namespace legibility {

inline std::string SceneKey(const CGameSystem& s)
{
    const auto n = [](int v) { return std::to_string(v); };
    switch (s.sceneState) {
    case SCENE_TITLE: return "title/state " + n(s.title->titleState);
    case SCENE_TOWN: {
        const CTown& t = *s.town;
        const int states[] = {t.squareState, t.LevelUpState, t.TrainingState, t.PartyHouseState, t.ShopState,
                              t.RecordsState, t.GateState, t.SaveHouseState, t.CorridorGateState};
        const int state = t.facility >= 0 && t.facility <= 8 ? states[t.facility] : -1;
        return "town/place " + n(t.facility) + "/state " + n(state);
    }
    case SCENE_LABYRINTH: return "labyrinth/floor " + n(s.labyrinth->Floor);
    // A battle reads the same from floor to floor: once a floor, at its command menu.
    case SCENE_BATTLE:
        return s.battle->phase == 2 ? "battle/floor " + n(s.labyrinth->Floor) : "";
    case SCENE_EVENT: {
        const CEvent* e = s.events->runningEvent;
        return e == nullptr ? "event/none" : "event " + n(e->Number);
    }
    case SCENE_CAMP_MENU: return "camp/screen " + n(s.campMenu->screen);
    default: return "scene " + n(s.sceneState);
    }
}

}  // namespace legibility
