#pragma once
#include "../flow/FlowWorld.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameMainUIManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

// The shipped game drawn on the 720 x 1280 screen from its first scene at a level (the audition
// done), for screenshots of the menu's screens. Null world when no OpenGL context can be made.
inline std::unique_ptr<TestWorld> BootDrawnMenu(int level)
{
    TestWorldOptions options = StartSceneOptions(GameContent());
    options.firstScene.clear();
    options.rendering = true;
    options.placeholderLevels = true;
    auto world = std::make_unique<TestWorld>(options);
    if (RenderDevice::Current() == nullptr) {
        return nullptr;
    }
    Prefs::SetInt(LevelManager::LEVEL_KEY, level);
    Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
    SceneManager::LoadScene("Boot");
    EXPECT_TRUE(StepUntilLevelLoaded(*world));
    EXPECT_TRUE(world->StepUntil([&world] { return OverlayColor().a == 0.f && world->Find("LoadingUI") == nullptr; }));
    world->Step();
    return world;
}

// The mean colour difference (0 to 1) of two frames over an interface element's rectangle.
inline float DifferenceOver(const Texture2D& a, const Texture2D& b, const GameObject& element)
{
    const auto centre = ScreenPointOf(element);
    const RectTransform* rect = element.GetRectTransform();
    if (!centre || rect == nullptr) {
        return 0.f;
    }
    const Vector2 half(rect->GetRect().width * 0.5f, rect->GetRect().height * 0.5f);
    float sum = 0.f;
    int count = 0;
    for (int y = static_cast<int>(centre->y - half.y); y < static_cast<int>(centre->y + half.y); ++y) {
        for (int x = static_cast<int>(centre->x - half.x); x < static_cast<int>(centre->x + half.x); ++x) {
            if (x < 0 || y < 0 || x >= a.GetWidth() || y >= a.GetHeight()) {
                continue;
            }
            const Color p = a.GetPixel(x, y);
            const Color q = b.GetPixel(x, y);
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.f;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.f;
}

// Each part (a path under `prefix`) shows and changes the picture over its own rectangle.
inline void ExpectEachDraws(TestWorld& world, const std::string& prefix, std::initializer_list<const char*> parts)
{
    const Texture2D frame = world.RenderScreen();
    for (const char* part : parts) {
        GameObject* element = world.Find(prefix + part);
        ASSERT_NE(element, nullptr) << part << " shows";
        element->SetActive(false);
        const Texture2D without = world.RenderScreen();
        element->SetActive(true);
        EXPECT_GT(DifferenceOver(frame, without, *element), 0.02f) << part << " draws on the picture";
    }
}
