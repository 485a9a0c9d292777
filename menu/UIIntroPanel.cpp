/*
 * Raises IntroFinished right after the base Show or, through the coroutine, after AnimTime
 * seconds.
 */
#include "menu/UIIntroPanel.h"

namespace Vantrel
{

void UIIntroPanel::Show()
{
    UIPanel::Show();
    IntroFinished.Invoke();
}

Engine::Routine UIIntroPanel::IntroWait()
{
    co_await Engine::WaitForSeconds(AnimTime);
    IntroFinished.Invoke();
}

} // namespace Vantrel
