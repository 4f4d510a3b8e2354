#include "core/CTitleScene.h"

#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"

CTitleScene::CTitleScene()
{
    titleState = 0;
    menuCursor = 1;
    highlightTimer = 100;
    listCursor = 0;
    menuTimer = 0;
    for (TitleParticle& p : particles) p = TitleParticle{};
    for (int& handle : images) handle = 0;
    for (int i = 0; i < 12; ++i) {
        char path[32];
        snprintf(path, sizeof path, "img1/Title/%02d.png", i);
        images[i] = LoadGraph(path, 0);
    }
}

void CTitleScene::Update()
{
}

void CTitleScene::ReturnToTitle()
{
    system->PlayBgm(BGM_TITLE);
    system->sceneState = SCENE_TITLE;
    system->sceneTimer = 0;
    titleState = 1;
    menuTimer = 0;
}
