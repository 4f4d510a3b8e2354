// Floor 12, events 1210..1217: the sighting of Pc41 (1210) and the optional meeting and battle
// that bring it in (1211), the boss scene with Pc40 and the sword spirit with four guest fighters
// (1212), the traces and the recruit of Pc38 or Pc39 (1213, 1214), and the two guardian battles
// whose flags open the floor's boulders (1216, 1217).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1210)
DUSK_SCRIPT_EVENT_WITH_PARAM(1211)
DUSK_SCRIPT_EVENT_WITH_PARAM(1212)
DUSK_SCRIPT_EVENT(1213)
DUSK_SCRIPT_EVENT(1214)
DUSK_SCRIPT_EVENT_WITH_PARAM(1216)
DUSK_SCRIPT_EVENT_WITH_PARAM(1217)

namespace floor12 {

// The banner's bar and plate, with no notice strip.
inline constexpr EventPicture kBannerOnly[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

}  // namespace floor12
