/*
 * Turns a refused save into a notice that is raised once and taken once. Neither flag is ever
 * reset, so watching again after Stop cannot raise it a second time.
 */
#include "ui/ProgressNotSavedNotice.h"

#include "economy/DataManager.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

ProgressNotSavedNotice::~ProgressNotSavedNotice()
{
    Stop();
}

void ProgressNotSavedNotice::Watch(DataManager& data)
{
    // Leaves the earlier manager first, so a repeated Watch doesn't listen twice.
    Stop();
    _data = &data;
    data.OnProgressNotSaved.AddListener(this, &ProgressNotSavedNotice::OnProgressNotSaved);
    // Start-up may have saved already: the data manager then told nobody.
    if (!data.IsSavingPlayerData())
    {
        // This raises OnDue within Watch, so a listener added later has to ask IsDue.
        OnProgressNotSaved();
    }
}

void ProgressNotSavedNotice::Stop()
{
    if (_data != nullptr)
    {
        _data->OnProgressNotSaved.RemoveListener(this, &ProgressNotSavedNotice::OnProgressNotSaved);
        _data = nullptr;
    }
}

std::string ProgressNotSavedNotice::Take()
{
    _shown = true;
    return Kestrum::LocalizationManager::Instance().GetLocalizedValue(DataManager::PROGRESS_NOT_SAVED_KEY);
}

void ProgressNotSavedNotice::OnProgressNotSaved()
{
    if (_due)
    {
        return;
    }
    // Set before the event, so a listener that asks IsDue or calls Take already finds it due.
    _due = true;
    OnDue.Invoke();
}

} // namespace Vantrel
