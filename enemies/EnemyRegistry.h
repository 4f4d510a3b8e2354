// The field-enemy classes by number, for the battle manager's enemy factory.
#pragma once

class CBattleManager;
class CUnit;

// A new unit of the field-enemy class of that number, built with (battle, slot, tier);
// nullptr when no field-enemy class has that number.
CUnit* NewFieldEnemyClass(CBattleManager* battle, int number, int slot, int tier);
