/*
 * Moves a score bar and lights stars as a level's score changes. Initialize takes the thresholds
 * and listens for scores; OnScoreChanged sets the start and target of a slide, and Update carries
 * the bar between them and then lights the stars. Initialize leaves the bar, the score and lit
 * stars alone, so clearing an earlier level's display is the work of ResetWidget.
 */
#include "gameplay/GameplayStarsWidget.h"

#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"

#include <algorithm>

namespace Vantrel
{

namespace
{
constexpr float ANIMATION_SPEED = 1.5f;
// Measured on the same scaled clock as the slide: the stars light when the bar has covered three
// quarters of its way, 0.75 / 1.5 = 0.5 s.
constexpr float STARS_LIGHT_AT = 0.75f;

// Gives both horizontal anchors the same value, so the rectangle hangs on one point of its
// parent's width; the vertical anchors are kept.
void PlaceOnBar(Engine::RectTransform* rect, float fraction)
{
    if (rect != nullptr)
    {
        const Engine::Vector2 min = rect->AnchorMin();
        const Engine::Vector2 max = rect->AnchorMax();
        rect->SetAnchors({fraction, min.y}, {fraction, max.y});
    }
}
} // namespace

// Copies settings and references but no binder, score or slide. The copy therefore needs its own
// Initialize and takes its starting position when first enabled.
GameplayStarsWidget::GameplayStarsWidget(const GameplayStarsWidget& other)
    : Engine::Component(other), ProgressBarZeroPosition(other.ProgressBarZeroPosition),
      ProgressBarFullPosition(other.ProgressBarFullPosition),
      ProgressBarTransform(other.ProgressBarTransform), FirstStar(other.FirstStar),
      SecondStar(other.SecondStar), ThirdStar(other.ThirdStar), StarSlots(other.StarSlots)
{
}

void GameplayStarsWidget::Initialize(Gameplay::Logic::GameInstance& instance,
                                     const Gameplay::Logic::GameLevelLogicDefinition& data)
{
    _starsConditions = data.StarsConditions;
    _maxScore = _starsConditions.ThirdStarScore;
    _binder = std::make_unique<Tools::EventBinder>();
    _binder->Bind(instance.Events->OnScoreChanged, this, &GameplayStarsWidget::OnScoreChanged);
    // The third star's score is the full length of the bar. With thresholds 300, 600 and 1000 the
    // slots go to 0.3, 0.6 and 1. Without a positive maximum there is nothing to divide by and the
    // slots stay where they are.
    if (_maxScore > 0)
    {
        const float max = static_cast<float>(_maxScore);
        PlaceOnBar(StarSlots[0].Get(),
                   std::clamp(static_cast<float>(_starsConditions.FirstStarScore) / max, 0.0f, 1.0f));
        PlaceOnBar(StarSlots[1].Get(),
                   std::clamp(static_cast<float>(_starsConditions.SecondStarScore) / max, 0.0f, 1.0f));
        PlaceOnBar(StarSlots[2].Get(), 1.0f);
    }
}

void GameplayStarsWidget::OnEnable()
{
    // Takes the bar's placed position as both ends of the slide, or Update would pull the bar to 0
    // before any score arrives. Done once, so enabling the widget again does not cut off a slide.
    if (!_positionTaken)
    {
        _positionTaken = true;
        _newXPosition = _prevXPosition = BarX();
    }
}

void GameplayStarsWidget::OnScoreChanged(int newScore, int oldScore)
{
    _oldScore = oldScore;
    _newScore = newScore;
    _animTime = 0.0f;
    // Starts from where the bar stands now, so a score that arrives during a slide bends it
    // without a jump. The clock restarts too, which puts off the stars.
    _prevXPosition = BarX();
    const float fill =
        _maxScore > 0 ? std::clamp(static_cast<float>(newScore) / static_cast<float>(_maxScore), 0.0f, 1.0f)
                      : 1.0f;
    // With the zero position at -400, the full position at 0 and a maximum of 1000, a score of 250
    // fills 0.25 and gives x = -300. Scores above the maximum stay at the full position.
    _newXPosition = static_cast<float>(ProgressBarZeroPosition) +
                    fill * static_cast<float>(ProgressBarFullPosition - ProgressBarZeroPosition);
}

void GameplayStarsWidget::Update(float deltaTime)
{
    _animTime += deltaTime * ANIMATION_SPEED;
    const float t = std::clamp(_animTime, 0.0f, 1.0f);
    SetBarX(_prevXPosition + (_newXPosition - _prevXPosition) * t);
    // The clock keeps running past 1 while t stays clamped, so this remains true until the next
    // score or reset. Stars are only switched on here; a lower score does not put them out.
    if (_animTime >= STARS_LIGHT_AT)
    {
        const std::pair<Engine::GameObject*, int> stars[] = {
            {FirstStar.Get(), _starsConditions.FirstStarScore},
            {SecondStar.Get(), _starsConditions.SecondStarScore},
            {ThirdStar.Get(), _starsConditions.ThirdStarScore}};
        for (const auto& [star, threshold] : stars)
        {
            if (star != nullptr && _newScore >= threshold && !star->ActiveSelf())
            {
                star->SetActive(true);
            }
        }
    }
}

void GameplayStarsWidget::ResetWidget()
{
    _animTime = 0.0f;
    _newScore = 0;
    _prevXPosition = _newXPosition = static_cast<float>(ProgressBarZeroPosition);
    SetBarX(_newXPosition);
    for (Engine::GameObject* star : {FirstStar.Get(), SecondStar.Get(), ThirdStar.Get()})
    {
        if (star != nullptr)
        {
            star->SetActive(false);
        }
    }
}

float GameplayStarsWidget::BarX() const
{
    const Engine::RectTransform* bar = ProgressBarTransform.Get();
    return bar != nullptr ? bar->AnchoredPosition().x : 0.0f;
}

void GameplayStarsWidget::SetBarX(float x)
{
    // Update calls this even after the slide has ended; the comparison avoids writing an unchanged
    // position.
    if (Engine::RectTransform* bar = ProgressBarTransform.Get();
        bar != nullptr && bar->AnchoredPosition().x != x)
    {
        bar->SetAnchoredPosition({x, bar->AnchoredPosition().y});
    }
}

void GameplayStarsWidget::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("StarSlots", StarSlots);
    field("ProgressBarTransform", ProgressBarTransform);
    field("FirstStar", FirstStar);
    field("SecondStar", SecondStar);
    field("ThirdStar", ThirdStar);
}

void GameplayStarsWidget::OnDestroy()
{
    _binder.reset();
}

void GameplayStarsWidget::OnCloned(const Engine::CloneMap& map)
{
    // The copied handles still name the source's objects, so they are passed through the clone
    // map.
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
