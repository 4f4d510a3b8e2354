// The enemy and skill factories, one maker per family of classes. Each maker answers only the
// numbers of its family and gives nullptr for every other number, so the battle manager can
// ask them in turn. A class is registered by adding its case to its family's maker.
#pragma once

class CBattleManager;
class CUnit;
class CSpell;

CUnit* NewFieldEnemy(CBattleManager* battle, int number, int slot, int tier);
CUnit* NewBossEnemy(CBattleManager* battle, int number, int slot, int tier);
CUnit* NewShadowOrEndlessEnemy(CBattleManager* battle, int number, int slot, int tier);

CSpell* NewCommonActionOrSubSpell(int id, int level, CBattleManager* battle);
CSpell* NewPartySpellI(int id, int level, CBattleManager* battle);
CSpell* NewPartySpellII(int id, int level, CBattleManager* battle);
CSpell* NewPartySpellIII(int id, int level, CBattleManager* battle);
CSpell* NewEnemySkillI(int id, int level, CBattleManager* battle);
CSpell* NewEnemySkillII(int id, int level, CBattleManager* battle);

// A maker that tests install for skill classes of their own, asked before the makers above;
// the game never installs one. nullptr removes it.
using SkillMaker = CSpell* (*)(int id, int level, CBattleManager* battle);
void SetTestSkillMaker(SkillMaker maker);

// A maker that tests install for enemies of their own, asked before the enemy makers above; the
// game never installs one. nullptr removes it.
using EnemyMaker = CUnit* (*)(CBattleManager* battle, int number, int slot, int tier);
void SetTestEnemyMaker(EnemyMaker maker);
