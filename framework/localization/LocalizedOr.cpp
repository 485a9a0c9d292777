/*
 * Asks the shared manager for the key and turns an empty answer into an owned copy of the
 * fallback.
 */
#include "framework/localization/LocalizedOr.h"

#include "framework/localization/LocalizationManager.h"

namespace Kestrum
{

std::string LocalizedOr(std::string_view key, std::string_view fallback)
{
    return LocalizationManager::Instance().TryGetLocalizedValue(key).value_or(std::string(fallback));
}

} // namespace Kestrum
