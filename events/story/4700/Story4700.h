// Floor 47: the post-game events of floor 47 (4714..4725; 4816 of floor 48's list stands here too).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"
