/*
 * Puts the current region's pictures on the background and the surface. The region is read from
 * GameplayManager, so SetGameplayData must come before the level is initialized; without a region
 * both renderers keep what they show.
 */
#include "gameplay/LevelBackgroundView.h"

#include "economy/GameRegionData.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameplayManager.h"

namespace Vantrel::Gameplay::Visuals
{

void LevelBackgroundView::OnGameLogicInitialized()
{
    const GameRegionData* region = GameplayManager::Instance().CurrentLevelRegionData;
    if (region == nullptr)
    {
        return;
    }
    if (Engine::SpriteRenderer* background = BackgroundImage.Get())
    {
        background->SetSprite(region->LevelsBackground);
        // Replaces any earlier tint, which would otherwise colour the new picture.
        background->Tint = Engine::Color::White();
    }
    if (Engine::SpriteRenderer* surface = SurfaceImage.Get())
    {
        surface->SetSprite(region->LevelsSurface);
        surface->Tint = Engine::Color::White();
    }
}

void LevelBackgroundView::OnCloned(const Engine::CloneMap& map)
{
    BackgroundImage = map.Map(BackgroundImage);
    SurfaceImage = map.Map(SurfaceImage);
}

} // namespace Vantrel::Gameplay::Visuals
