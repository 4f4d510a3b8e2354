#pragma once

// File names of content that the game loads by path but whose full name is ours to choose.
// One table per kind, read by the game and checked against tools/content/ by the content
// generator, so a renamed file cannot go unnoticed. Paths are game paths (Shift-JIS, '/').

namespace ContentNames {

// Loaded once at start-up to see that the content folder is in place (enemy image 18).
constexpr const char* kTrialPicture = "img1/Enemy/18_試作体.png";

struct BgmFile {
    int id;            // BgmId
    const char* path;  // Ogg Vorbis file
};

// Every music track by BgmId; ids not listed are silence.
constexpr BgmFile kBgmFiles[] = {
    {1, "bgm1/bgm/001_Title.ogg"},
    {10, "bgm1/bgm/010_Town.ogg"},
    {100, "bgm1/bgm/100_Labyrinth1.ogg"},
    {101, "bgm1/bgm/101_Labyrinth2.ogg"},
    {102, "bgm1/bgm/102_Labyrinth3.ogg"},
    {103, "bgm1/bgm/103_Labyrinth4.ogg"},
    {104, "bgm1/bgm/104_Labyrinth5.ogg"},
    {105, "bgm1/bgm/105_Labyrinth6.ogg"},
    {106, "bgm1/bgm/106_Labyrinth7.ogg"},
    {110, "bgm3/bgm/Undercroft.ogg"},
    {111, "bgm3/bgm/Mirewood.ogg"},
    {112, "bgm3/bgm/Glasscave.ogg"},
    {113, "bgm3/bgm/Emberhall.ogg"},
    {120, "bgm3/bgm/Stillwater.ogg"},
    {121, "bgm3/bgm/Frostspire.ogg"},
    {122, "bgm3/bgm/Hollowcore.ogg"},
    {130, "bgm3/bgm/EndlessCorridor.ogg"},
    {200, "bgm1/bgm/200_Battle1.ogg"},
    {201, "bgm1/bgm/201_Battle2.ogg"},
    {202, "bgm3/bgm/Skirmish.ogg"},
    {203, "bgm3/bgm/Onslaught.ogg"},
    {204, "bgm3/bgm/Lastbreath.ogg"},
    {210, "bgm1/bgm/210_EventBattle.ogg"},
    {220, "bgm1/bgm/220_BossBattle.ogg"},
    {221, "bgm1/bgm/221_DeepBattle.ogg"},
    {230, "bgm1/bgm/230_FieldBoss.ogg"},
    {240, "bgm1/bgm/240_Crisis.ogg"},
    {241, "bgm1/bgm/241_Finale.ogg"},
    {250, "bgm1/bgm/250_DeepEvent.ogg"},
    {251, "bgm2/bgm/251_Sorrow.ogg"},
    {252, "bgm3/bgm/Eclipse.ogg"},
    {280, "bgm1/bgm/280_Victory.ogg"},
    {290, "bgm1/bgm/290_Defeat.ogg"},
};

// Path of the track of a BgmId, nullptr for an id without music.
constexpr const char* BgmPath(int id)
{
    for (const BgmFile& f : kBgmFiles) {
        if (f.id == id) return f.path;
    }
    return nullptr;
}

}  // namespace ContentNames
