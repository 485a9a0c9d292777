// The sandbox store's pending purchases: an accepted record must read back as itself once written.

#include "engine/purchasing/SandboxPurchaseLedger.h"
#include "fuzz/FuzzTarget.h"

namespace Vantrel::Fuzz
{

using Engine::Purchasing::SandboxPurchaseLedger;

// Refused input needs a reason; accepted input is encoded and parsed again. The parsed contents
// are compared, not the texts, so the input may be formatted differently from what Encode writes.
void RunPendingPurchases(std::string_view input)
{
    Engine::Purchasing::ProductDataError error;
    const std::optional<SandboxPurchaseLedger::Contents> contents =
        SandboxPurchaseLedger::Parse(input, error);
    if (!contents)
    {
        Expect(!error.Message.empty(), "pending purchases refused without a reason");
        return;
    }
    const std::string written = SandboxPurchaseLedger::Encode(*contents);
    const std::optional<SandboxPurchaseLedger::Contents> back = SandboxPurchaseLedger::Parse(written, error);
    // Testing back first turns a refused second parse into a failed check instead of reading an
    // empty optional.
    Expect(back && back->TransactionCount == contents->TransactionCount && back->Pending == contents->Pending,
           "pending purchases do not read back as written: " + written);
}

std::vector<std::string> PendingPurchasesSeeds()
{
    // An empty ledger, and one with a count of 12 and two purchases pending.
    return {SandboxPurchaseLedger::Encode({}),
            SandboxPurchaseLedger::Encode(
                {12, {{"coins_small", "sandbox-11"}, {"booster_hammer", "sandbox-12"}}})};
}

} // namespace Vantrel::Fuzz
