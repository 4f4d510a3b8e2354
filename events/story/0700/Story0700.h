// Floor 7, events 700..730: the arrival talk (700); Pc27 caught in the carnivorous plant, found
// (712), its four roots cut (719, 720 here, 816, 817 on floor 8) and the plant fought (718); the
// plant that holds floor 8's thicket (729); the doll glimpses (710, 722, 723) and Pc28's dolls
// (721); the meetings (711, 713..715); the two stones (716, 717); and the plant's shadow (730).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(700)
DUSK_SCRIPT_EVENT(710)
DUSK_SCRIPT_EVENT(711)
DUSK_SCRIPT_EVENT(712)
DUSK_SCRIPT_EVENT(713)
DUSK_SCRIPT_EVENT(714)
DUSK_SCRIPT_EVENT(715)
DUSK_SCRIPT_EVENT_WITH_PARAM(716)
DUSK_SCRIPT_EVENT_WITH_PARAM(717)
DUSK_SCRIPT_EVENT_WITH_PARAM(718)
DUSK_SCRIPT_EVENT(719)
DUSK_SCRIPT_EVENT(720)
DUSK_SCRIPT_EVENT_WITH_PARAM(721)
DUSK_SCRIPT_EVENT(722)
DUSK_SCRIPT_EVENT(723)
DUSK_SCRIPT_EVENT(729)
DUSK_SCRIPT_EVENT_WITH_PARAM(730)

namespace floor7 {

// A doll seen between the trees, image 0: it slides right from x 121 to 180 while it fades in
// at 8 a frame, fades out again from frame 60, and the phase ends by itself on frame 90 without
// waiting for decide.
inline constexpr ScriptPicture kDollGlimpse =
    FadingFrom({0, 120, 1, 290, 0, 180, 1, PICTURE_ALPHA, 0, 8}, 60, 728, -8);
constexpr ScriptRow DollGlimpse(int phase)
{
    return Wait(phase, 90).Picture(kDollGlimpse);
}

// A stone of the recovery quest, image 3: it slides in from the left as it fades in, then stays.
inline constexpr ScriptPicture kStoneSlidesIn = SlideIn(3, -20, 20, 130, 0);
inline constexpr ScriptPicture kStone = Held(3, 20, 130, 0);

}  // namespace floor7
