#pragma once

#include "tools/Event.h"

namespace Vantrel
{

class DataManager;

// The one notice that the player's progress cannot be saved now: due once the store refuses a
// save (already at start-up, or later when the data manager says so), shown once by whichever
// screen is up (the menu at once, a level as its message) and never again in the run. A store
// held by another program for a while and one that can never be written get the same notice: the
// game keeps what it cannot save in memory and tries again, and only what is still unsaved when
// the game closes is lost, which is what the text says.
class ProgressNotSavedNotice
{
public:
    ProgressNotSavedNotice() = default;
    ~ProgressNotSavedNotice();
    ProgressNotSavedNotice(const ProgressNotSavedNotice&) = delete;
    ProgressNotSavedNotice& operator=(const ProgressNotSavedNotice&) = delete;

    // Raised when the notice becomes due.
    Tools::Event<> OnDue;

    // Follows the data manager (which must outlive the watch, or be let go with Stop).
    void Watch(DataManager& data);
    void Stop();

    bool IsDue() const { return _due && !_shown; }
    // The notice's localized text; from now on it is no longer due.
    std::string Take();

private:
    void OnProgressNotSaved();

    DataManager* _data = nullptr;
    bool _due = false;
    bool _shown = false;
};

} // namespace Vantrel
