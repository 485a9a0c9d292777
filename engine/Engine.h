#pragma once

// The engine layer in one include. Start with World.h (the frame), GameObject.h (the object
// tree), Component.h (the lifecycle), Handle.h (links that read absent once destroyed),
// Routine.h (frame-stepped routines), SceneManager.h (scenes), HeadlessHost.h (tests), then
// Canvas.h and RectTransform.h for the user interface and Camera.h / SpriteRenderer.h for the
// board.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
