// Floor 50: the post-game events of floor 50 (5000, 5010..5023).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"
