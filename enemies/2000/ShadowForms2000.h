// Shadow forms 2001..2051 of roster characters 1..51, fought in the story battles of the deep
// floors. Fourteen are bosses with scripts of their own; the others stand for characters whose
// shadow never appears: a bare unit that the factory never builds and that never acts.
#pragma once

#include "enemies/CBossEnemy.h"

// HP as a whole percentage of max HP (64-bit product, truncated). A unit built at a tier without
// stats has no max HP and counts as 0 %.
inline int64_t HpPercentOf(const CUnit& u)
{
    // Example: hp 1,000,000 against a max of 4,421,960 gives 100,000,000 / 4,421,960 = 22.
    // CEnemy_2020 subtracts 10 and CEnemy_2034 subtracts 25 before comparing GetRand(99) with the
    // result, so a full-HP 2034 (100 %) has p = 75.
    return u.stats[StatMaxHp] > 0 ? u.hp * 100 / u.stats[StatMaxHp] : 0;
}

// The shadows no battle calls up: a bare unit, with no number or stats, whose turn queues nothing.
class CEmptyShadowForm : public CUnit {
public:
    // All three arguments are discarded, so neither battle, slot nor tier reaches the unit. It
    // keeps only what CUnit's default constructor gives it.
    CEmptyShadowForm(CBattleManager*, int, int) {}
    // Unlike each boss script here, it calls neither DrawChance nor AdvanceTurn.
    void ChooseAction() override {}
};

// The using-declaration gives each empty form the same three-argument constructor as the bosses.
class CEnemy_2001 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2002 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2003 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Odd turns act on itself, and turns divisible by 6 pick 517 or 518. Other turns use one of two
// tables, chosen by company.
class CEnemy_2004 : public CBossEnemy {
public:
    CEnemy_2004(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2005 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Rewrites two ailment resists every turn and prepares 10060 every eleventh turn. It covers slot
// 15 while that unit's aiScratch[10] is at least 1.
class CEnemy_2006 : public CBossEnemy {
public:
    CEnemy_2006(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Answers fear on any front unit with 20106, and otherwise uses its table.
class CEnemy_2007 : public CBossEnemy {
public:
    CEnemy_2007(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2008 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2009 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2010 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2011 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2012 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2013 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Acts from a single table every turn.
class CEnemy_2014 : public CBossEnemy {
public:
    CEnemy_2014(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2015 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2016 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Odd turns act on itself, turn 2 uses 582, and later even turns use its table.
class CEnemy_2017 : public CBossEnemy {
public:
    CEnemy_2017(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2018 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2019 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Every fifth turn it uses 598 on itself. Otherwise HpPercentOf weights the choice between two
// tables.
class CEnemy_2020 : public CBossEnemy {
public:
    CEnemy_2020(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Skips AdvanceTurn on its call-to-arms turns, so its every-third-turn 20168 falls on later turns.
class CEnemy_2021 : public CBossEnemy {
public:
    CEnemy_2021(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Answers lowered stats (sometimes) or listed statuses on itself before its every-other-turn 605.
class CEnemy_2022 : public CBossEnemy {
public:
    CEnemy_2022(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2023 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2024 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2025 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Uses 626 every turn.
class CEnemy_2026 : public CBossEnemy {
public:
    CEnemy_2026(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2027 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Calls helpers more readily the fewer enemy slots are held.
class CEnemy_2028 : public CBossEnemy {
public:
    CEnemy_2028(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2029 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2030 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2031 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2032 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2033 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// After two OnceBelow checks, HpPercentOf weights the choice between two tables.
class CEnemy_2034 : public CBossEnemy {
public:
    CEnemy_2034(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2035 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2036 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2037 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2038 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2039 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2040 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2041 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// After any turn that ends in 10060, its next turn is 708, tracked in aiScratch[10].
class CEnemy_2042 : public CBossEnemy {
public:
    CEnemy_2042(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2043 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2044 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Odd turns act on itself. On even turns it may lend 724 to an enemy with few raises.
class CEnemy_2045 : public CBossEnemy {
public:
    CEnemy_2045(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2046 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2047 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2048 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };

// Reacts to fallen partners in slots 12 and 13 with 20199 or an attack-raising 20200.
class CEnemy_2049 : public CBossEnemy {
public:
    CEnemy_2049(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
class CEnemy_2050 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
class CEnemy_2051 : public CEmptyShadowForm { using CEmptyShadowForm::CEmptyShadowForm; };
