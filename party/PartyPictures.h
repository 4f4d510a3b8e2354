// The party pictures the roster loads, by the number of the roster word that holds each
// handle, and the panel positions of the formation bar that several screens share.
#pragma once

class CPartyRoster;

enum PartyPictureWord : int {
    PIC_CHARA_BASE0 = 10962,
    PIC_CHARA_BASE1 = 10963,
    PIC_CHARA_BASE2 = 10964,
    PIC_CHARA_BASE3 = 10965,
    PIC_SELECT_CHARA_BASE = 10966,
    PIC_PARTY_BASE = 10967,
    PIC_HP_BAR0 = 10968,
    PIC_HP_BAR1 = 10969,
    PIC_HP_BAR2 = 10970,
    PIC_MP_BAR0 = 10971,
    PIC_MP_BAR1 = 10972,
    PIC_MP_BAR2 = 10973,
    PIC_TP_BAR = 10974,
    PIC_HPMP_BASE = 10975,
    PIC_HPMPTP = 10976,
    PIC_REMOVE_EQUIP_BAR = 10977,
    PIC_PLATE_FIRST = 10978,  // 10978..10981: the plates of list entries 0..3
    PIC_HALF_BASE = 10988,
    PIC_HALF_BASE_SELECTED = 10989,
    PIC_HALF_BASE_JOINED = 10990,
    PIC_MINI_EXP = 10991,
    PIC_MINI_LV = 10992,
    PIC_MINI_BONUS = 10993,
    PIC_LEVEL_UP_OK = 10994,
    PIC_GOLD = 10995,
    PIC_SELL_PRICE = 10996,
    PIC_PLAY_TIME = 10997,
    PIC_EQUIP_BASE = 10998,
    PIC_STATUS_BASE = 10999,
    PIC_RESIST_BASE = 11000,
    PIC_STATUS_ICON = 11001,
    PIC_RESIST_ICON = 11002,
    PIC_STATUS_LV = 11003,
    PIC_MINI_UP = 11004,
    PIC_MINI_DOWN = 11005,
};

// Handle held in a picture word of the roster; 0 for any other word.
int PartyPicture(const CPartyRoster& roster, int word);

// The multiplied strip behind the panels of the bottom bar.
void DrawPartyBarBackground(CPartyRoster& roster);

// Where the panel of formation slot 0..11 sits on the formation bar: rows at y 494, 378
// and 268 from the front row up, each 20 pixels further right.
int FormationPanelX(int slot);
int FormationPanelY(int slot);
