// Party spells of roster characters 1 to 4 (500..518) and the enemy-use 20219, with the
// bodies two classes of the block share.
#pragma once
#include "skills/0500/PartySpellRules.h"

class CSpell_00500 : public CSpell {
public:
    CSpell_00500(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00501 : public CSpell {
public:
    CSpell_00501(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00502 : public CSpell {
public:
    CSpell_00502(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00503 : public CSpell {
public:
    CSpell_00503(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00505 : public CSpell {
public:
    CSpell_00505(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00506 : public CSpell {
public:
    CSpell_00506(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00507 : public CSpell {
public:
    CSpell_00507(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00508 : public CSpell {
public:
    CSpell_00508(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00510 : public CSpell {
public:
    CSpell_00510(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00511 : public CSpell {
public:
    CSpell_00511(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00515 : public CSpell {
public:
    CSpell_00515(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00516 : public CSpell {
public:
    CSpell_00516(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00517 : public CSpell {
public:
    CSpell_00517(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00518 : public CSpell {
public:
    CSpell_00518(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20219 : public CSpell {
public:
    CSpell_20219(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};
// ---- bodies shared within the block

// 505 and 20219: four orbs home in on the target trailing sparks, then a burst.
int AnimateHomingOrbs(CSpell& spell, int frame);
// 508, 511 and 20003: streaks rise at the target through four flat rings; the streaks' pool and
// rolls and the sound are the caller's.
int AnimateRisingRings(CSpell& spell, int frame, const ParticleBurst& streaks, const char* sound);
// The streaks all three cast: words 3, 4 speed, 5 x-scale, 6 y-scale (hundredths), 7 amount, 8 stretch.
inline constexpr ParticleBurst kRisingStreaks = {
    {0, 99}, RandDown(50, 100), RandDown(50, 100),
    {Fixed(0), RandDown(-600, 600), Rand(10, 80), Rand(2, 8), Rand(128, 128), Rand(0, 3), Fixed(0)},
};

// 515 and 516: five turning rings over twin and core layers, with motes that either fall into
// the centre and shrink (515) or fly out and grow (516).
struct RingVortexLook {
    const char* pictures[5];
    const char* sound;
    int ringTurn;        // +1 or -1: the direction the rings turn
    bool motesFlyOut;
};
int AnimateRingVortex(CSpell& spell, int frame, const RingVortexLook& look);

// 517 and 518: an emblem rises from the party's row among sparks, orbiters and embers.
struct RallyEmblemLook {
    const char* pictures[5];
    const char* sound;
    bool underglow;  // the emblem drawn once more under its own blend first
    int sparkTop;    // the highest spawn row of the sparks, in pixels
};
int AnimateRallyEmblem(CSpell& spell, int frame, const RallyEmblemLook& look);
