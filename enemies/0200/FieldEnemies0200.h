// Field enemies 200..299, the opponents of the areas whose pictures carry the prefixes 10, 13, 16 and 19.
#pragma once

#include "enemies/CFieldEnemy.h"

// Each class here derives from CFieldEnemy, takes a battle manager, a slot and a tier, and
// overrides ChooseAction; each constructor defined in this document forwards those three arguments
// with its enemy number and its file's kRows and kTraits tables.
class CEnemy_00200 : public CFieldEnemy {
public:
    CEnemy_00200(CBattleManager* battle, int slot, int tier);
    // ChooseAction is the per-turn script; each definition shown here first calls AdvanceTurn and
    // then DrawChance, taking the draw even in branches that never read it.
    void ChooseAction() override;
};

class CEnemy_00201 : public CFieldEnemy {
public:
    CEnemy_00201(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00202 : public CFieldEnemy {
public:
    CEnemy_00202(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00203 : public CFieldEnemy {
public:
    CEnemy_00203(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00204 : public CFieldEnemy {
public:
    CEnemy_00204(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00205 : public CFieldEnemy {
public:
    CEnemy_00205(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00206 : public CFieldEnemy {
public:
    CEnemy_00206(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00207 : public CFieldEnemy {
public:
    CEnemy_00207(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00208 : public CFieldEnemy {
public:
    CEnemy_00208(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00210 : public CFieldEnemy {
public:
    CEnemy_00210(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00211 : public CFieldEnemy {
public:
    CEnemy_00211(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00212 : public CFieldEnemy {
public:
    CEnemy_00212(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00213 : public CFieldEnemy {
public:
    CEnemy_00213(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00214 : public CFieldEnemy {
public:
    CEnemy_00214(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00220 : public CFieldEnemy {
public:
    CEnemy_00220(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00221 : public CFieldEnemy {
public:
    CEnemy_00221(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00222 : public CFieldEnemy {
public:
    CEnemy_00222(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00223 : public CFieldEnemy {
public:
    CEnemy_00223(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00230 : public CFieldEnemy {
public:
    CEnemy_00230(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00231 : public CFieldEnemy {
public:
    CEnemy_00231(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00232 : public CFieldEnemy {
public:
    CEnemy_00232(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00233 : public CFieldEnemy {
public:
    CEnemy_00233(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00234 : public CFieldEnemy {
public:
    CEnemy_00234(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00235 : public CFieldEnemy {
public:
    CEnemy_00235(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00236 : public CFieldEnemy {
public:
    CEnemy_00236(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00237 : public CFieldEnemy {
public:
    CEnemy_00237(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00240 : public CFieldEnemy {
public:
    CEnemy_00240(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00241 : public CFieldEnemy {
public:
    CEnemy_00241(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00242 : public CFieldEnemy {
public:
    CEnemy_00242(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00243 : public CFieldEnemy {
public:
    CEnemy_00243(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00244 : public CFieldEnemy {
public:
    CEnemy_00244(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00245 : public CFieldEnemy {
public:
    CEnemy_00245(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00250 : public CFieldEnemy {
public:
    CEnemy_00250(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00251 : public CFieldEnemy {
public:
    CEnemy_00251(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00252 : public CFieldEnemy {
public:
    CEnemy_00252(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00253 : public CFieldEnemy {
public:
    CEnemy_00253(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00254 : public CFieldEnemy {
public:
    CEnemy_00254(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00260 : public CFieldEnemy {
public:
    CEnemy_00260(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00261 : public CFieldEnemy {
public:
    CEnemy_00261(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00262 : public CFieldEnemy {
public:
    CEnemy_00262(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00263 : public CFieldEnemy {
public:
    CEnemy_00263(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00264 : public CFieldEnemy {
public:
    CEnemy_00264(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00265 : public CFieldEnemy {
public:
    CEnemy_00265(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00266 : public CFieldEnemy {
public:
    CEnemy_00266(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00267 : public CFieldEnemy {
public:
    CEnemy_00267(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00268 : public CFieldEnemy {
public:
    CEnemy_00268(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00269 : public CFieldEnemy {
public:
    CEnemy_00269(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 270 has one row at tier 1 and three chance bands that pick 10000, 20100 or 20091.
class CEnemy_00270 : public CFieldEnemy {
public:
    CEnemy_00270(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 271 has rows for tier 1 and for tier 2 onward, and every turn it uses 20076 with 3 as the
// second argument, ignoring the draw.
class CEnemy_00271 : public CFieldEnemy {
public:
    CEnemy_00271(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 272 has rows at tiers 1, 2 and 10 and splits the draw at 65 between 20101 and 20048.
class CEnemy_00272 : public CFieldEnemy {
public:
    CEnemy_00272(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 273 uses three chance bands, and the last band acts on itself with 10071.
class CEnemy_00273 : public CFieldEnemy {
public:
    CEnemy_00273(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 274 has one row tested at tier 10, takes its pictures from img2, and splits the draw into
// four bands.
class CEnemy_00274 : public CFieldEnemy {
public:
    CEnemy_00274(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 280 has a kTierUpTo row at tier 1 and a kTierOnly row at tier 2, and splits the draw at 65
// between 20086 and 20098.
class CEnemy_00280 : public CFieldEnemy {
public:
    CEnemy_00280(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 281 has rows at tier 1 and, with kTierOnly, at tier 2, and always uses 20102 with 1 as the
// second argument.
class CEnemy_00281 : public CFieldEnemy {
public:
    CEnemy_00281(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 282 has one row and splits the draw at 49 between 10000 and 20103.
class CEnemy_00282 : public CFieldEnemy {
public:
    CEnemy_00282(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 290 has one row under the 19_ picture prefix and always uses 20092 with 1 as the second
// argument.
class CEnemy_00290 : public CFieldEnemy {
public:
    CEnemy_00290(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 291 uses 20062 on a picked target when EnemySlotsHeld returns 1, and otherwise uses 20079
// on itself; the draw is taken but not read.
class CEnemy_00291 : public CFieldEnemy {
public:
    CEnemy_00291(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 292 picks one of three self-targeted actions by chance on odd turns and uses 20102 with
// second argument 1 on even turns.
class CEnemy_00292 : public CFieldEnemy {
public:
    CEnemy_00292(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 293 splits the draw at 32 and 65 among 20092, 20093 and 20021.
class CEnemy_00293 : public CFieldEnemy {
public:
    CEnemy_00293(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 294 splits the draw at 32 and 65 among 20020, 20105 and 20108.
class CEnemy_00294 : public CFieldEnemy {
public:
    CEnemy_00294(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 295 has a tier 1 row and a kTierOnly row at tier 2, and always uses 10000.
class CEnemy_00295 : public CFieldEnemy {
public:
    CEnemy_00295(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 296 always uses 20115, and every entry of its ailment and debuff tables holds 100.
class CEnemy_00296 : public CFieldEnemy {
public:
    CEnemy_00296(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 297 uses 20110 on draws up to 79 and 20003 on itself from 80 upward.
class CEnemy_00297 : public CFieldEnemy {
public:
    CEnemy_00297(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 298 uses 10000 on draws up to 74 and 20090 from 75 upward.
class CEnemy_00298 : public CFieldEnemy {
public:
    CEnemy_00298(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 299 has one row and always uses 20131, ignoring the draw.
class CEnemy_00299 : public CFieldEnemy {
public:
    CEnemy_00299(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
