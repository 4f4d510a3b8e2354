// Rematch bosses 9301..9314 and optional bosses 9341..9362.
#pragma once

#include "enemies/CBossEnemy.h"

// Boss 9301 opens with 20007 at level 2 and then 20006. Later, whenever the table picks 20007,
// word 10 makes it use 20006 on the following turn.
class CEnemy_09301 : public CBossEnemy {
public:
    // Hands battle, slot and tier to CBossEnemy with id 9301, its single stat row and its traits,
    // then loads the tier's picture of 9001 because the traits carry no picture prefix.
    CEnemy_09301(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09302 : public CBossEnemy {
public:
    CEnemy_09302(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09303 : public CBossEnemy {
public:
    CEnemy_09303(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Boss 9304 uses 10060 on itself at 66% and at 30% HP, and each of those starts an eight-turn run
// of 20050 that ends in 20054.
class CEnemy_09304 : public CBossEnemy {
public:
    CEnemy_09304(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09305 : public CBossEnemy {
public:
    CEnemy_09305(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09306 : public CBossEnemy {
public:
    CEnemy_09306(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Boss 9307 strictly alternates: odd turns use 20138 on itself at level 120 and even turns use
// 20115.
class CEnemy_09307 : public CBossEnemy {
public:
    CEnemy_09307(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09308 : public CBossEnemy {
public:
    CEnemy_09308(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09309 : public CBossEnemy {
public:
    CEnemy_09309(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Boss 9310 uses 20142 at level 2 whenever slots 15 and 16 are both empty, bringing back 9311 and
// 9312.
class CEnemy_09310 : public CBossEnemy {
public:
    CEnemy_09310(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09311 : public CBossEnemy {
public:
    CEnemy_09311(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Companion 9312 uses 20034 when it is the last of the three left standing. Otherwise it may guard
// with 20143 or use 20144 on a hurt ally before it falls back on its table.
class CEnemy_09312 : public CBossEnemy {
public:
    CEnemy_09312(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09313 : public CBossEnemy {
public:
    CEnemy_09313(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09314 : public CBossEnemy {
public:
    CEnemy_09314(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Optional boss 9341 picks between two tables, kWounded below half HP and kHealthy otherwise.
class CEnemy_09341 : public CBossEnemy {
public:
    CEnemy_09341(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09342 : public CBossEnemy {
public:
    CEnemy_09342(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Optional boss 9343 has six one-time HP phases: four use 20151, and two pick 20152 or 20153 at
// random.
class CEnemy_09343 : public CBossEnemy {
public:
    CEnemy_09343(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Boss 9351 uses 20154 while fewer than five enemy slots are held, and only attacks once they are
// full.
class CEnemy_09351 : public CBossEnemy {
public:
    CEnemy_09351(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09352 : public CBossEnemy {
public:
    CEnemy_09352(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Boss 9352 spends 40 of every 100 draws on 20167 and takes that turn back off its count.
class CEnemy_09353 : public CBossEnemy {
public:
    CEnemy_09353(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09354 : public CBossEnemy {
public:
    CEnemy_09354(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09355 : public CBossEnemy {
public:
    CEnemy_09355(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09356 : public CBossEnemy {
public:
    CEnemy_09356(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09357 : public CBossEnemy {
public:
    CEnemy_09357(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09358 : public CBossEnemy {
public:
    CEnemy_09358(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09359 : public CBossEnemy {
public:
    CEnemy_09359(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09360 : public CBossEnemy {
public:
    CEnemy_09360(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09361 : public CBossEnemy {
public:
    CEnemy_09361(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09362 : public CBossEnemy {
public:
    CEnemy_09362(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
