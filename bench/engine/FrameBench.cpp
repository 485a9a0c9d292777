// One game-like frame: 100 board sprites (SVG blocks with looping idle animators) under the
// camera and 30 interface elements (10 of them texts) on a canvas, at the default window size
// (540 x 960). Measured with and without drawing into the software surface.

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

using namespace Engine;

namespace
{
// One fill colour for each block drawing; the loop that writes the files runs to 6 and must match
// the number of entries.
const char* COLOURS[] = {"#e04848", "#48a0e0", "#58c060", "#f0c040", "#a060d0", "#f08030"};

// Owns all that a measured frame needs: a folder of generated drawings and the host that runs the
// scene built from them. Each benchmark function makes its own, so neither inherits the other's
// objects.
class Scene
{
public:
    Scene()
    {
        // The process id keeps benchmark programs that run at the same time out of each other's
        // folders.
        _root = std::filesystem::temp_directory_path() / ("bb_engine_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "art");
        for (int i = 0; i < 6; ++i)
        {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything reads it.
            std::ofstream(_root / ("art/block" + std::to_string(i) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 "
                   "64\">"
                << "<rect x=\"4\" y=\"4\" width=\"56\" height=\"56\" rx=\"14\" fill=\"" << COLOURS[i]
                << "\"/>"
                << "<circle cx=\"24\" cy=\"24\" r=\"8\" fill=\"#ffffff\" fill-opacity=\"0.6\"/></svg>";
        }
        // The sprites are named relative to the data path ("art/block0.svg"), so it must be set
        // before Build asks for them.
        Application::SetDataPath(_root);
        // Scenes of one process share the folder name and the file names, so images held from an
        // earlier scene are dropped and each scene starts alike.
        ImageLibrary::Clear();
        Host = std::make_unique<HeadlessHost>(540, 960);
        Build();
        // Warm up: textures and texts are made in the first frames.
        for (int i = 0; i < 3; ++i)
        {
            Host->Step();
            Host->Render();
        }
    }
    ~Scene()
    {
        // The host goes first, so that the scene is gone before its files are.
        Host.reset();
        std::error_code ignored;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program; a folder that cannot be deleted is simply left.
        std::filesystem::remove_all(_root, ignored);
    }

    std::unique_ptr<HeadlessHost> Host;

private:
    void Build()
    {
        GameObject* cameraObject = GameObject::Create("Camera");
        // The blocks lie at x 0 to 9 and y 0 to -9, so this is the middle of the board.
        cameraObject->GetTransform()->SetLocalPosition({4.5f, -4.5f, -10.0f});
        cameraObject->AddComponent<Camera>()->OrthographicSize = 9.6f;

        auto idle = std::make_shared<AnimationClip>();
        idle->Length = 1.2f;
        idle->Loop = true;
        // The last key equals the first, so the loop has no jump, and the scale keeps changing,
        // which gives each frame animation work to do.
        idle->Scale = AnimationCurve({{0.0f, 1.0f}, {0.6f, 1.06f}, {1.2f, 1.0f}});
        // One controller and one clip serve all 100 animators.
        auto controller = std::make_shared<AnimatorController>();
        controller->AddInteger("Type");
        controller->AddState("Idle", idle);

        GameObject* board = GameObject::Create("Board");
        for (int y = 0; y < 10; ++y)
        {
            for (int x = 0; x < 10; ++x)
            {
                GameObject* block = GameObject::Create("Block", board->GetTransform());
                block->GetTransform()->SetLocalPosition(
                    {static_cast<float>(x), static_cast<float>(-y), 0.0f});
                GameObject* visual = GameObject::Create("Visual", block->GetTransform());
                auto* sprite = visual->AddComponent<SpriteRenderer>();
                // Since 7 leaves 1 when divided by 6, the image steps by one along a row and by
                // three from row to row: row 0 begins 0, 1, 2 and row 1 begins 3, 4, 5. Neighbours
                // therefore never share an image, and all six are in use.
                sprite->SetSprite("art/block" + std::to_string((x * 7 + y * 3) % 6) + ".svg");
                sprite->Size = {0.92f, 0.92f};
                visual->AddComponent<Animator>()->SetController(controller);
            }
        }

        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        // Counts the images and texts, not the objects: a button with its label adds 2. The badge
        // loop below relies on this count to reach the total.
        int elements = 0;
        // Top bar with 4 counters (image + text each), bottom bar with 3 buttons (image + text each).
        GameObject* top = GameObject::CreateUI("Top", canvas->GetTransform());
        top->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
        top->GetRectTransform()->SetPivot({0.5f, 1});
        top->GetRectTransform()->SetSizeDelta({0, 220});
        top->AddComponent<Image>()->Tint = Color::FromHex(0x283050);
        ++elements;
        for (int i = 0; i < 4; ++i)
        {
            GameObject* icon = GameObject::CreateUI("Icon", top->GetTransform());
            // The anchors are the centres of four equal columns: 0.125, 0.375, 0.625 and 0.875.
            icon->GetRectTransform()->Place({0.125f + 0.25f * i, 0.5f}, {80, 80}, {-70, 0});
            icon->AddComponent<Image>()->SetSprite("art/block" + std::to_string(i) + ".svg");
            GameObject* label = GameObject::CreateUI("Value", top->GetTransform());
            label->GetRectTransform()->Place({0.125f + 0.25f * i, 0.5f}, {150, 80}, {50, 0});
            label->AddComponent<Text>()->SetText(std::to_string(100 * (i + 1)));
            elements += 2;
        }
        GameObject* bottom = GameObject::CreateUI("Bottom", canvas->GetTransform());
        bottom->GetRectTransform()->SetAnchors({0, 0}, {1, 0});
        bottom->GetRectTransform()->SetPivot({0.5f, 0});
        bottom->GetRectTransform()->SetSizeDelta({0, 260});
        bottom->AddComponent<Image>()->Tint = Color::FromHex(0x283050);
        ++elements;
        for (int i = 0; i < 3; ++i)
        {
            GameObject* button = GameObject::CreateUI("Button", bottom->GetTransform());
            button->GetRectTransform()->Place({0.2f + 0.3f * i, 0.5f}, {280, 150});
            button->AddComponent<Image>()->Tint = Color::FromHex(0x4caf50);
            button->AddComponent<Button>();
            GameObject* label = GameObject::CreateUI("Label", button->GetTransform());
            label->GetRectTransform()->Stretch();
            label->AddComponent<Text>()->SetText(i == 0 ? "Hammer" : (i == 1 ? "Tausch" : "Farbe"));
            elements += 2;
        }
        // Goal widgets: 3 icons with counts; fill up to 30 with small badges.
        for (int i = 0; i < 3; ++i)
        {
            GameObject* goal = GameObject::CreateUI("Goal", top->GetTransform());
            goal->GetRectTransform()->Place({0.3f + 0.2f * i, 0.0f}, {90, 90}, {0, -60});
            // i + 3 runs from 3 to 5, the last three of the six drawings.
            goal->AddComponent<Image>()->SetSprite("art/block" + std::to_string(i + 3) + ".svg");
            GameObject* count = GameObject::CreateUI("Count", goal->GetTransform());
            count->GetRectTransform()->Stretch();
            count->AddComponent<Text>()->SetText(std::to_string(12 + i));
            elements += 2;
        }
        // The count is 22 here: 9 from the top bar and its counters, 7 from the bottom bar and its
        // buttons, 6 from the goals. So 8 badges follow.
        while (elements < 30)
        {
            GameObject* badge = GameObject::CreateUI("Badge", bottom->GetTransform());
            // With elements running from 22 to 29, the anchors go from 0.35 to 0.70 in steps of
            // 0.05.
            badge->GetRectTransform()->Place({0.05f * static_cast<float>(elements - 20) + 0.25f, 0.9f},
                                             {24, 24});
            badge->AddComponent<Image>()->Tint = Color::FromHex(0xf0c040);
            ++elements;
        }
    }

    std::filesystem::path _root;
};

// Times the update of a frame alone; its difference from BM_FrameWithDrawing is the cost of
// drawing.
void BM_FrameUpdateOnly(benchmark::State& state)
{
    Scene scene;
    // Read after the scene is built and warmed up, so that set-up allocations stay out of the
    // result.
    const std::size_t before = g_allocations.load();
    for (auto _ : state)
    {
        scene.Host->Step();
    }
    // The average over the timed frames: 1200 allocations in 400 iterations give 3.
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMillisecond);

void BM_FrameWithDrawing(benchmark::State& state)
{
    Scene scene;
    const std::size_t before = g_allocations.load();
    for (auto _ : state)
    {
        // The step comes first, so that the drawing shows the state just updated.
        scene.Host->Step();
        scene.Host->Render();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithDrawing)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
