/*
 * Picks the sliced or the round button picture for a role, with one case per role and no default,
 * so a compiler can warn when a new role has no picture.
 */
#include "uikit/Theme.h"

namespace Vantrel::UiKit::Theme
{

const char* ButtonPicture(ButtonRole role)
{
    switch (role)
    {
    case ButtonRole::Positive:
        return Art::ButtonGreen;
    case ButtonRole::Buy:
        return Art::ButtonOrange;
    case ButtonRole::Negative:
        return Art::ButtonRed;
    case ButtonRole::Neutral:
        return Art::ButtonBlue;
    }
    // Reached only by a value outside the enum.
    return Art::ButtonBlue;
}

const char* RoundButtonPicture(ButtonRole role)
{
    switch (role)
    {
    case ButtonRole::Positive:
        return Art::RoundGreen;
    case ButtonRole::Buy:
        return Art::RoundOrange;
    case ButtonRole::Negative:
        return Art::RoundRed;
    case ButtonRole::Neutral:
        return Art::RoundBlue;
    }
    return Art::RoundBlue;
}

} // namespace Vantrel::UiKit::Theme
