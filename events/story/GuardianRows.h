// The rows that the guardian battles of floors 5 and 6 share (516, 614, 615; 515 without the
// picture): the guardian's picture slides in and stays over the message box up to the battle,
// the battle hands back to a first line at frame 120, and the end gives the key item only when
// none is held.
#pragma once
#include "events/script/ScriptRunner.h"

// The picture of the guardian: image entry 3, its top-left corner sliding from x -19 on frame 1
// to 20 on frame 40 while it fades in at 6 a frame; the phase moves on at frame 80 by itself.
inline constexpr ScriptPicture kGuardianSlide = SlideIn(3, -20, 20, 130, 0);
inline constexpr ScriptPicture kGuardianHeld = Held(3, 20, 130, 0);

constexpr ScriptRow GuardianSlideIn(int phase)
{
    return Wait(phase, 80).Picture(kGuardianSlide);
}

// A line with the guardian's picture held over the message box.
constexpr ScriptRow WithGuardian(ScriptRow lines)
{
    return lines.Picture(kGuardianHeld);
}

// The battle against the guardian in slot 13 at tier 1, music 210 (also the retry's).
// The picture stays under the battle's fade, which covers it.
template <int N>
constexpr ScriptRow GuardianBattle(int phase, const EventEnemy (&guardian)[N])
{
    return Battle(phase, 210, guardian).Picture(kGuardianHeld);
}
