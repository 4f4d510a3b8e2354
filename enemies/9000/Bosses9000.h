// Story bosses 9001..9094 of the events of floors 1..9 and the allies some of them summon.
#pragma once

#include "enemies/CBossEnemy.h"

// Boss classes of one shape follow: each constructor takes battle, slot and tier, and each class
// either overrides CBossEnemy's ChooseAction or inherits one from its base.
class CEnemy_09001 : public CBossEnemy {
public:
    CEnemy_09001(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09002 : public CBossEnemy {
public:
    CEnemy_09002(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09003 : public CBossEnemy {
public:
    CEnemy_09003(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09004 : public CBossEnemy {
public:
    CEnemy_09004(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Besides the public constructor, 9030 has a protected one that takes a number and a single stat
// row but no traits argument, so a subclass can give its own number and strength.
class CEnemy_09030 : public CBossEnemy {
public:
    CEnemy_09030(CBattleManager* battle, int slot, int tier);
    // The override is virtual, so an enemy built as 9037 and reached through a CBossEnemy pointer
    // runs this same script.
    void ChooseAction() override;

protected:
    // 9037 is this boss at another strength.
    CEnemy_09030(CBattleManager* battle, int slot, int tier, int number, const FieldEnemyRow& row);
};

class CEnemy_09031 : public CBossEnemy {
public:
    CEnemy_09031(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09032 : public CBossEnemy {
public:
    CEnemy_09032(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// 9037 declares no ChooseAction, so it runs 9030's script; being derived, it can reach 9030's
// protected constructor.
class CEnemy_09037 : public CEnemy_09030 {
public:
    CEnemy_09037(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09040 : public CBossEnemy {
public:
    CEnemy_09040(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09041 : public CBossEnemy {
public:
    CEnemy_09041(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09042 : public CBossEnemy {
public:
    CEnemy_09042(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The five elemental stones 9070..9074 share one script: the turn alone picks among their three
// skills.
class CElementStone : public CBossEnemy {
protected:
    // N is deduced from the size of the rows array, so each stone passes its own table by
    // reference straight to CBossEnemy. The constructor is protected, so only the stone subclasses
    // build this base.
    template <int N>
    CElementStone(CBattleManager* battle, int slot, int tier, int number, const FieldEnemyRow (&rows)[N],
                  const FieldEnemyTraits& traits)
        : CBossEnemy(battle, slot, tier, number, rows, traits)
    {
    }
    // cycle: the skill of odd turns, of turns 2, 6, 10 ... and of turns 4, 8, 12 ..., on mode 0.
    void UseByStoneCycle(int turn, const int (&cycle)[3]);
};

class CEnemy_09050 : public CBossEnemy {
public:
    CEnemy_09050(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09051 : public CBossEnemy {
public:
    CEnemy_09051(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09060 : public CBossEnemy {
public:
    CEnemy_09060(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09061 : public CBossEnemy {
public:
    CEnemy_09061(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Each of the five stone classes overrides ChooseAction and can call the protected UseByStoneCycle
// with its own three skills.
class CEnemy_09070 : public CElementStone {
public:
    CEnemy_09070(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09071 : public CElementStone {
public:
    CEnemy_09071(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09072 : public CElementStone {
public:
    CEnemy_09072(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09073 : public CElementStone {
public:
    CEnemy_09073(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09074 : public CElementStone {
public:
    CEnemy_09074(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09075 : public CBossEnemy {
public:
    CEnemy_09075(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09076 : public CBossEnemy {
public:
    CEnemy_09076(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09077 : public CBossEnemy {
public:
    CEnemy_09077(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09078 : public CBossEnemy {
public:
    CEnemy_09078(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09079 : public CBossEnemy {
public:
    CEnemy_09079(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09080 : public CBossEnemy {
public:
    CEnemy_09080(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09081 : public CBossEnemy {
public:
    CEnemy_09081(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09090 : public CBossEnemy {
public:
    CEnemy_09090(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09091 : public CBossEnemy {
public:
    CEnemy_09091(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Unlike 9030's, the protected constructor here takes its rows by pointer with a count, and takes
// traits as well, so a later foe can bring different stats and traits.
class CEnemy_09094 : public CBossEnemy {
public:
    CEnemy_09094(CBattleManager* battle, int slot, int tier);
    // OpeningSteps is protected, so both this override and a subclass's can call it first and stop
    // when it returns true.
    void ChooseAction() override;

protected:
    // 9123 is met later as the same foe: it opens the way this one does.
    CEnemy_09094(CBattleManager* battle, int slot, int tier, int number, const FieldEnemyRow* rows, int rowCount,
                 const FieldEnemyTraits& traits);
    // The opening move and the two concentrate-then-20111 phases; true when one of them queued.
    bool OpeningSteps();
};
