// Floor 48: the post-game events of floor 48 (4813..4824).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"
