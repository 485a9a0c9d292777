/*
 * Runs particle effects and box colliders in a headless engine and checks them by their state and
 * by rendered pixels. Each test creates its HeadlessHost first and then builds objects through the
 * static GameObject calls. Particle tests set up the component on an inactive object, activate it,
 * step the host to pass time and read pixels only after Render. The collider test needs no frames:
 * it changes transforms and flags and queries the collider directly.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace Engine;

TEST(Particles, PlayWhenActivatedAndStopByThemselves)
{
    HeadlessHost host;
    GameObject* object = GameObject::Create("Burst");
    // Activation is what starts playback, so the object is switched off first and the settings
    // below are complete before the effect begins.
    object->SetActive(false);
    auto* particles = object->AddComponent<ParticleSystem>();
    // Emission ends at 0.2 s and the longest life is 0.5 s, so the last particle is gone by 0.7 s.
    // The steps below add up to just over that.
    particles->Duration = 0.2f;
    particles->LifetimeRange = {0.3f, 0.5f};
    particles->BurstCount = 12;
    particles->EmissionRate = 30.0f;
    particles->SetStartColor(Color::FromHex(0x40c0ff));
    EXPECT_FALSE(particles->IsPlaying());

    object->SetActive(true);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(particles->ParticleCount(), 0); // the burst leaves at the next update, from there
    object->GetTransform()->SetPosition({2.0f, 1.0f, 0.0f});
    host.Step();
    host.Step();
    // A lower bound, because continuous emission may already have added to the burst of 12.
    EXPECT_GE(particles->ParticleCount(), 12);
    // At 30 particles a second, 0.05 s brings about one and a half more, enough to exceed the
    // burst alone.
    host.StepSeconds(0.05f);
    EXPECT_GT(particles->ParticleCount(), 12); // emitting over its duration
    host.StepSeconds(0.2f);                    // no longer emitting, particles still alive
    EXPECT_TRUE(particles->IsPlaying());
    host.StepSeconds(0.45f);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(particles->ParticleCount(), 0);

    // Deactivated mid-play: cleared and silent; activated again: plays again.
    object->SetActive(false);
    // The effect had already run out by itself, so this also shows that a finished system can be
    // started again.
    object->SetActive(true);
    host.Step();
    EXPECT_TRUE(particles->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(particles->IsPlaying());

    // Drawn in its start colour.
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->Background = Color::Black();
    // One large size with no speed or gravity keeps every particle over the middle of the view, so
    // a single pixel is enough to judge the colour.
    particles->SizeRange = {3.0f, 3.0f};
    particles->SpeedRange = {0.0f, 0.0f};
    particles->Gravity = 0.0f;
    object->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    object->SetActive(true);
    // Two frames let the burst appear, while the shortest life of 0.3 s keeps it on screen for the
    // render.
    host.Step(2);
    host.Render();
    // The centre of the 540 x 960 picture, where the camera shows the world origin.
    const Color centre = host.Pixel(270, 480);
    EXPECT_NEAR(centre.b, 1.0f, 0.02f);
    EXPECT_NEAR(centre.r, 0x40 / 255.0f, 0.02f);
}

// Shapes of an effect: particles along the four axes only, slowed by drag, coloured from a palette.
TEST(Particles, DirectionsDragAndPaletteShapeTheBurst)
{
    HeadlessHost host;
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->Background = Color::Black();
    GameObject* object = GameObject::Create("Beams");
    object->SetActive(false);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->BurstCount = 40;
    particles->MaxParticles = 40;
    particles->Directions = 4;
    // Equal ends of a range remove the randomness, so all particles share speed, lifetime and
    // size.
    particles->SpeedRange = {4.0f, 4.0f};
    particles->LifetimeRange = {1.0f, 1.0f};
    particles->Gravity = 0.0f;
    particles->Drag = 1.0f;
    particles->Aspect = 4.0f;
    particles->AlignToVelocity = true;
    particles->SizeRange = {0.5f, 0.5f};
    particles->Palette = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    object->SetActive(true);
    // Half of the one-second lifetime: the particles have moved away from the centre but none has
    // expired.
    host.StepSeconds(0.5f);

    // Drawn: every lit pixel lies on one of the two axes through the centre, in a palette colour.
    host.Render();
    int lit = 0;
    // Every sixth pixel in both directions is enough: 160 rows of 90 samples, far fewer than the
    // full picture.
    for (int y = 0; y < 960; y += 6)
    {
        for (int x = 0; x < 540; x += 6)
        {
            const Color c = host.Pixel(x, y);
            // Either palette colour has red or green at 1, so a low sum means black background.
            if (c.r + c.g < 0.5f)
            {
                continue;
            }
            ++lit;
            EXPECT_TRUE(std::abs(x - 270) < 30 || std::abs(y - 480) < 30) << x << "," << y;
            EXPECT_LT(c.b, 0.1f);
        }
    }
    // The checks inside the loop say nothing about an empty picture, so some lit samples are
    // required.
    EXPECT_GT(lit, 4);
}

TEST(Colliders, PointTestFollowsPlacementAndEnabledFlag)
{
    HeadlessHost host;
    GameObject* parent = GameObject::Create("Layer");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    GameObject* cell = GameObject::Create("Cell", parent->GetTransform());
    // The cell ends up at (13, -4) in the world, and the cases show a box reaching half a unit to
    // each side: 13.49 is inside, 13.51 and 12.4 are not. The last point, (3, -4), would match
    // only if the parent's position were ignored.
    cell->GetTransform()->SetLocalPosition({3, -4, 0});
    auto* collider = cell->AddComponent<BoxCollider2D>();

    struct Case
    {
        Vector2 Point;
        bool Inside;
    } cases[] = {{{13, -4}, true},
                 {{13.49f, -3.51f}, true},
                 {{13.51f, -4}, false},
                 {{12.4f, -4}, false},
                 {{3, -4}, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(collider->OverlapPoint(c.Point), c.Inside) << c.Point.x << "," << c.Point.y;
    }
    // Rotated 45 degrees: the corner direction reaches farther than the side.
    cell->GetTransform()->SetLocalRotation(45);
    // Half the diagonal of a unit square is about 0.707, so 0.6 from the centre is inside now,
    // though it lay outside the unrotated box.
    EXPECT_TRUE(collider->OverlapPoint({13.6f, -4}));
    cell->GetTransform()->SetLocalRotation(0);
    // The offset moves the box centre to (14, -4), so it spans 13.5 to 14.5 along x.
    collider->Offset = {1, 0};
    EXPECT_TRUE(collider->OverlapPoint({14.2f, -4}));

    collider->SetEnabled(false);
    // The point is the very centre of the box, so only the flag can make the answer false; the
    // same holds for the inactive parent below.
    EXPECT_FALSE(collider->OverlapPoint({14, -4}));
    collider->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_FALSE(collider->OverlapPoint({14, -4}));
}
