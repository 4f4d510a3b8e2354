// The battle screen: one drawing per battle phase, built from the backdrop, the enemy stage,
// the front-row panels and the status icons. The drawings read the battle and change nothing
// of it; the one write is the shake of the game-over presentation.
//
// The battle manager's phase drawings forward here:
//   DrawStart -> DrawBattleStart, DrawTick -> DrawBattleTick, DrawExecution -> DrawBattleExecution,
//   DrawAftermath -> DrawBattleAftermath, DrawVictory -> DrawBattleVictory,
//   DrawDefeat -> DrawBattleDefeat, DrawHitPopups(f) -> DrawBattleHitPopups(*this, f).
#pragma once

class CBattleManager;

// Centre of enemy slot 12..16 on the screen.
int EnemySlotCentreX(int slot);
int EnemySlotCentreY(int slot);

// The ring angle of the backdrop at the current play time, in radians.
double BattleRingAngle(const CBattleManager& battle);

// Phase drawings.
void DrawBattleStart(CBattleManager& battle);
void DrawBattleTick(CBattleManager& battle);
void DrawBattleExecution(CBattleManager& battle);
void DrawBattleAftermath(CBattleManager& battle);
void DrawBattleVictory(CBattleManager& battle);
void DrawBattleDefeat(CBattleManager& battle);

// Shared pieces, also used by the command menu's drawing.
// The command menu draws the backdrop darker (170) and with a smoothly turning angle.
void DrawBattleBackdrop(CBattleManager& battle, bool startRing, int darkAlpha, double angle);
void DrawEnemyStage(CBattleManager& battle, bool skipDown);
void DrawBattleLargeRing(CBattleManager& battle, double angle);
void DrawBattleTopFrame(CBattleManager& battle);
void DrawEnemyBaseCircle(CBattleManager& battle, int slot);
void DrawEnemy(CBattleManager& battle, int slot);
void DrawEnemyPlate(CBattleManager& battle, int slot, int x, int y);
void DrawEnemyPlates(CBattleManager& battle);
void DrawFrontRow(CBattleManager& battle, int r, int g, int b);
void DrawPartyPanel(CBattleManager& battle, int x, int y, int slot, int r, int g, int b);
void DrawStatusIcons(CBattleManager& battle, int x, int y, int slot);

// The result screen of a won battle and the game-over screen.
void DrawResultScreen(CBattleManager& battle);
void DrawGameOverScreen(CBattleManager& battle);
// Shake amplitude the game-over presentation writes at its timer t.
int GameOverShake(int t);

// Hit popups: 1 while they show (f < 60), 2 from f = 60 on.
int DrawBattleHitPopups(CBattleManager& battle, int f);
void DrawStatusCaptions(CBattleManager& battle, int f);

// The skill caption of the execution screen at scene timer t.
void DrawSkillCaption(CBattleManager& battle, int t);
