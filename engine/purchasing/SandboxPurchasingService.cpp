/*
 * Runs a purchase store in steps driven by the world's frame hook. Calls from the game mostly just
 * note what is wanted and in which frame; BeforeUpdate acts on it in a later frame and reports to
 * the listener. One purchase at a time moves through _active, and once paid it enters _pending,
 * which SaveLedger copies to the ledger file. The listener may call back into the store, so state
 * is settled before it runs. Initialize has to succeed before a purchase can pass its checks.
 */
#include "engine/purchasing/SandboxPurchasingService.h"

#include "engine/purchasing/SandboxProductCatalogue.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>
#include <utility>

namespace Engine::Purchasing
{

namespace
{
bool Offline()
{
    return Application::InternetReachability() == NetworkReachability::NotReachable;
}
} // namespace

SandboxPurchasingService::SandboxPurchasingService(World& world, SandboxPurchasingSettings settings)
    : _world(&world), _settings(std::move(settings))
{
    _world->AddFrameHook(this);
}

SandboxPurchasingService::~SandboxPurchasingService()
{
    // Until it is known to be the current world, the pointer is only compared, not followed.
    if (World::CurrentOrNull() == _world)
    {
        _world->RemoveFrameHook(this);
    }
}

// Refused while a purchase runs, as it would swap the listener and empty the collection under that
// purchase. Purchases in _pending do not block it: they are delivered again afterwards. The
// listener is held by address, so it has to live until it is detached or replaced.
bool SandboxPurchasingService::Initialize(IPurchaseListener& listener,
                                          const PurchasingConfiguration& configuration)
{
    if (IsInitializing())
    {
        Log::Warning("[Purchasing] Initialize ignored: the store is initializing already");
        return false;
    }
    if (IsPurchaseUnderWay())
    {
        Log::Warning("[Purchasing] Initialize ignored: a purchase is under way");
        return false;
    }
    _listener = &listener;
    _configuration = configuration;
    _collection.Clear();
    _init = InitState::Starting;
    _initFrame = _world->FrameCount();
    return true;
}

void SandboxPurchasingService::DetachListener(const IPurchaseListener& listener)
{
    if (_listener == &listener)
    {
        _listener = nullptr;
    }
}

// Accepts unknown products and calls made before initialization; CheckRequest judges them later.
// The queued request already counts as a purchase under way, so Initialize is refused until it is
// dealt with.
void SandboxPurchasingService::StartPurchase(const std::string& productId)
{
    _requests.push_back(Request{productId, _world->FrameCount()});
}

bool SandboxPurchasingService::CompletePendingPurchase(const Product& product)
{
    // Matches by product and not by transaction: of several entries for one product, the first in
    // the list is removed.
    const auto it =
        std::find_if(_pending.begin(), _pending.end(),
                     [&](const SandboxPendingPurchase& p) { return p.ProductId == product.Id(); });
    if (it == _pending.end())
    {
        Log::WarningFormat("[Purchasing] No pending purchase of {0} to complete", product.Id());
        return false;
    }
    _pending.erase(it);
    SaveLedger();
    return true;
}

const Product* SandboxPurchasingService::AwaitingConfirmation() const
{
    return _active.Stage == ActiveStage::AwaitingAnswer ? _active.TheProduct : nullptr;
}

bool SandboxPurchasingService::AnswerConfirmation(bool confirmed)
{
    if (_active.Stage != ActiveStage::AwaitingAnswer)
    {
        Log::Warning("[Purchasing] No purchase awaits confirmation");
        return false;
    }
    _active.Stage = ActiveStage::Answered;
    _active.Confirmed = confirmed;
    _active.Frame = _world->FrameCount();
    return true;
}

// Initialization comes first, so requests queued in the same frame as Initialize are checked after
// it has finished. A purchase started in frame 10 is checked in 11 and, if the handler answers at
// once, ends in 12.
void SandboxPurchasingService::BeforeUpdate(float deltaTime)
{
    (void)deltaTime;
    const std::uint64_t frame = _world->FrameCount();
    if (_init == InitState::Starting && frame > _initFrame)
    {
        FinishInitialization();
    }
    StepRequests(frame);
    StepActive(frame);
}

void SandboxPurchasingService::FinishInitialization()
{
    if (_settings.FailInitialization)
    {
        FailInitialization(*_settings.FailInitialization);
        return;
    }
    if (Offline())
    {
        FailInitialization(InitializationFailure::ServiceUnavailable);
        return;
    }
    const std::optional<SandboxProductCatalogue> catalogue =
        SandboxProductCatalogue::Load(_settings.ProductsFile);
    if (!catalogue)
    {
        FailInitialization(InitializationFailure::InvalidProductData);
        return;
    }
    BuildCollection(*catalogue);
    if (_collection.Empty())
    {
        Log::ErrorFormat("[Purchasing] {0}: none of the configured products is listed",
                         _settings.ProductsFile);
        FailInitialization(InitializationFailure::NoProductsAvailable);
        return;
    }
    // Read only after the checks that can fail, and before the listener runs, so that purchases
    // left by an earlier run already block a second purchase of the same product.
    LoadLedger();
    // Settled before the listener runs, so that it may buy at once.
    _init = InitState::Done;
    if (_listener != nullptr)
    {
        _listener->OnInitialized(*this, *this);
    }
    RedeliverPending();
}

void SandboxPurchasingService::FailInitialization(InitializationFailure reason)
{
    // No longer Starting when the listener runs, so a new Initialize from there is not refused as
    // a repeat.
    _init = InitState::Failed;
    _collection.Clear();
    if (_listener != nullptr)
    {
        _listener->OnInitializeFailed(reason);
    }
}

void SandboxPurchasingService::BuildCollection(const SandboxProductCatalogue& catalogue)
{
    _collection.Clear();
    for (const ProductDefinition& definition : _configuration.Products())
    {
        // The catalogue is searched by the store's identifier; the settings and _products go by
        // the game's own one.
        const std::string& storeId = definition.IdForStore(_storeName);
        const SandboxProductEntry* entry = catalogue.Find(storeId);
        if (entry == nullptr)
        {
            Log::WarningFormat("[Purchasing] {0}: the store does not list product {1}; it is not on sale",
                               _settings.ProductsFile, storeId);
            continue;
        }
        // A mismatch is only logged: the configured type is the one the product gets.
        if (entry->Type != definition.Type)
        {
            Log::WarningFormat("[Purchasing] {0}: product {1} is configured as {2} but listed as {3}",
                               _settings.ProductsFile, storeId, ToString(definition.Type),
                               ToString(entry->Type));
        }
        const bool available = !IsListedUnavailable(definition.Id);
        Product* product = FindProduct(definition.Id);
        if (product == nullptr)
        {
            _products.push_back(std::make_unique<Product>(
                definition, entry->Metadata, std::vector<PayoutDefinition>{entry->Payout}, available));
            product = _products.back().get();
        }
        else
        {
            // The same object is updated in place, so that a Product the game holds from an
            // earlier initialization shows the new data.
            product->SetDefinition(definition);
            product->SetMetadata(entry->Metadata);
            product->SetPayouts({entry->Payout});
            product->SetAvailableToPurchase(available);
        }
        _collection.Add(*product);
    }
}

Product* SandboxPurchasingService::FindProduct(const std::string& id) const
{
    for (const std::unique_ptr<Product>& product : _products)
    {
        if (product->Id() == id)
        {
            return product.get();
        }
    }
    return nullptr;
}

bool SandboxPurchasingService::IsListedUnavailable(const std::string& id) const
{
    const std::vector<std::string>& unavailable = _settings.UnavailableProducts;
    return std::find(unavailable.begin(), unavailable.end(), id) != unavailable.end();
}

void SandboxPurchasingService::StepRequests(std::uint64_t frame)
{
    // Requests are kept in frame order; those made in this frame (also by the listener
    // below) wait for the next one. One at a time, so that a listener that throws leaves
    // the others for the next frame.
    while (!_requests.empty() && _requests.front().Frame < frame)
    {
        // Taken out before the check, as a listener that calls StartPurchase may move the queue's
        // storage.
        const Request request = std::move(_requests.front());
        _requests.erase(_requests.begin());
        CheckRequest(request, frame);
    }
}

void SandboxPurchasingService::CheckRequest(const Request& request, std::uint64_t frame)
{
    if (_init != InitState::Done || Offline())
    {
        ReportFailure(request.ProductId, PurchaseFailure::ServiceUnavailable);
        return;
    }
    if (_collection.WithId(request.ProductId) == nullptr)
    {
        ReportFailure(request.ProductId, PurchaseFailure::ProductUnavailable);
        return;
    }
    // The dereference rests on the check above: BuildCollection adds to _collection only products
    // that _products owns.
    Product& product = *FindProduct(request.ProductId);
    // Read again from the settings, so that a change to UnavailableProducts takes effect without a
    // new Initialize.
    product.SetAvailableToPurchase(!IsListedUnavailable(product.Id()));
    if (!product.AvailableToPurchase())
    {
        ReportFailure(product, PurchaseFailure::ProductUnavailable);
        return;
    }
    // A purchase under way blocks all products, a pending one only its own: with coins_1000
    // pending, another product can still be bought.
    if (_active.Stage != ActiveStage::None || HasPending(product.Id()))
    {
        ReportFailure(product, PurchaseFailure::ExistingPurchasePending);
        return;
    }
    // Set before the handler is asked, as AnswerConfirmation refuses an answer in any other stage.
    _active = ActivePurchase{ActiveStage::AwaitingAnswer, &product, false, frame};
    AskConfirmation();
}

void SandboxPurchasingService::AskConfirmation()
{
    if (!_confirmationHandler)
    {
        Log::MessageFormat("[Purchasing] The purchase of {0} awaits the buyer's confirmation",
                           _active.TheProduct->Id());
        return;
    }
    // A copy: the handler may replace itself while it runs.
    const ConfirmationHandler handler = _confirmationHandler;
    const SandboxConfirmation answer = handler(*_active.TheProduct);
    // The handler may have answered through AnswerConfirmation itself.
    if (answer != SandboxConfirmation::Later && _active.Stage == ActiveStage::AwaitingAnswer)
    {
        // Goes through the public call so that the answer gets its frame number and the outcome
        // waits for a later frame.
        AnswerConfirmation(answer == SandboxConfirmation::Confirm);
    }
}

void SandboxPurchasingService::StepActive(std::uint64_t frame)
{
    if (_active.Stage != ActiveStage::Answered || frame <= _active.Frame)
    {
        return;
    }
    // Settled before the listener runs, so that it may buy again.
    const ActivePurchase done = _active;
    _active = ActivePurchase{};
    // The buyer's refusal is looked at before FailPurchases, so a declined purchase ends as
    // UserCancelled even when failures are forced.
    if (!done.Confirmed)
    {
        ReportFailure(*done.TheProduct, PurchaseFailure::UserCancelled);
        return;
    }
    if (_settings.FailPurchases)
    {
        ReportFailure(*done.TheProduct, *_settings.FailPurchases);
        return;
    }
    Deliver(*done.TheProduct);
}

std::string SandboxPurchasingService::NewTransactionId()
{
    // Random, so that no loss of the ledger file can bring an identifier back.
    std::random_device source;
    // Two draws of 32 bits make one number of 64: one fills the upper half, the other the lower.
    const auto part = [&] { return (std::uint64_t{source()} << 32) | std::uint64_t{source()}; };
    const std::uint64_t high = part();
    const std::uint64_t low = part();
    // Padding with zeros keeps the length fixed: a half of 0x1f becomes 000000000000001f.
    return fmt::format("sandbox-{0:016x}{1:016x}", high, low);
}

void SandboxPurchasingService::Deliver(const Product& product)
{
    ++_transactionCount;
    std::string transactionId = NewTransactionId();
    // Pending until the listener answers complete: a paid purchase is never lost, also when
    // the listener is gone or throws.
    _pending.push_back(SandboxPendingPurchase{product.Id(), transactionId});
    SaveLedger();
    if (_listener == nullptr)
    {
        Log::WarningFormat("[Purchasing] The purchase of {0} was paid with no listener; it stays pending",
                           product.Id());
        return;
    }
    // The listener may already have completed the purchase itself, so the entry is looked up again
    // by its transaction; if it is gone, RemovePending writes nothing.
    if (_listener->ProcessPurchase(PurchaseEvent(product, transactionId)) == PurchaseAnswer::Complete)
    {
        RemovePending(transactionId);
    }
}

// Until it is completed, a purchase can reach the listener several times with the same transaction
// identifier, in this run or a later one. A listener that grants goods has to recognise it by that
// identifier.
void SandboxPurchasingService::RedeliverPending()
{
    // A copy, since a listener that completes purchases would invalidate a walk over _pending.
    const std::vector<SandboxPendingPurchase> snapshot = _pending;
    for (const SandboxPendingPurchase& pending : snapshot)
    {
        // The listener may re-initialize, detach or complete purchases meanwhile.
        if (_listener == nullptr || _init != InitState::Done)
        {
            return;
        }
        const bool stillPending = std::any_of(_pending.begin(), _pending.end(),
                                              [&](const SandboxPendingPurchase& p)
                                              { return p.TransactionId == pending.TransactionId; });
        const Product* product = _collection.WithId(pending.ProductId);
        if (!stillPending || product == nullptr)
        {
            continue; // a product no longer configured waits for an initialization that has it
        }
        if (_listener->ProcessPurchase(PurchaseEvent(*product, pending.TransactionId)) ==
            PurchaseAnswer::Complete)
        {
            RemovePending(pending.TransactionId);
        }
    }
}

void SandboxPurchasingService::ReportFailure(const std::string& productId, PurchaseFailure reason)
{
    if (const Product* listed = _collection.WithId(productId))
    {
        ReportFailure(*listed, reason);
        return;
    }
    // Carries the identifier of a product that is not in the collection. Its type is a filler, and
    // it lives only until this call returns, so the listener must not keep the reference.
    const Product standIn(ProductDefinition{productId, ProductType::Consumable, {}}, ProductMetadata{}, {},
                          false);
    ReportFailure(standIn, reason);
}

void SandboxPurchasingService::ReportFailure(const Product& product, PurchaseFailure reason)
{
    if (_listener == nullptr)
    {
        Log::WarningFormat("[Purchasing] The purchase of {0} failed ({1}) with no listener", product.Id(),
                           ToString(reason));
        return;
    }
    _listener->OnPurchaseFailed(product, reason);
}

bool SandboxPurchasingService::RemovePending(const std::string& transactionId)
{
    const auto it =
        std::find_if(_pending.begin(), _pending.end(),
                     [&](const SandboxPendingPurchase& p) { return p.TransactionId == transactionId; });
    if (it == _pending.end())
    {
        return false;
    }
    _pending.erase(it);
    SaveLedger();
    return true;
}

bool SandboxPurchasingService::HasPending(const std::string& productId) const
{
    return std::any_of(_pending.begin(), _pending.end(),
                       [&](const SandboxPendingPurchase& p) { return p.ProductId == productId; });
}

void SandboxPurchasingService::LoadLedger()
{
    if (_ledgerLoaded || _settings.PendingPurchasesFile.empty())
    {
        return;
    }
    // Once per run: later initializations find the purchases in memory.
    _ledgerLoaded = true;
    std::string leftover;
    if (SandboxPurchaseLedger::RemoveLeftover(_settings.PendingPurchasesFile, leftover))
    {
        Log::WarningFormat("[Purchasing] {0}: a write cut off by a crash was left behind; it is removed",
                           SandboxPurchaseLedger::AsideFile(_settings.PendingPurchasesFile).string());
    }
    else if (!leftover.empty())
    {
        Log::WarningFormat("[Purchasing] {0}", leftover);
    }
    ProductDataError error;
    std::optional<SandboxPurchaseLedger::Contents> contents =
        SandboxPurchaseLedger::Read(_settings.PendingPurchasesFile, error);
    if (!contents)
    {
        // Nothing resets this, so SaveLedger writes nothing for the rest of the run and the
        // unreadable file is not overwritten.
        _ledgerBroken = true;
        Log::ErrorFormat("[Purchasing] {0}: {1}; the sandbox store's pending purchases are kept in memory "
                         "only and the file is left as it is",
                         _settings.PendingPurchasesFile.string(), error.ToString());
        return;
    }
    // The settings may name a file only after purchases were made in memory: with 3 counted here
    // and 12 in the file, the count goes on from 12.
    _transactionCount = std::max(_transactionCount, contents->TransactionCount);
    for (SandboxPendingPurchase& purchase : contents->Pending)
    {
        // Joins file and memory without repeats: an entry whose transaction is already listed is
        // dropped, the others go behind those in memory.
        const bool known = std::any_of(_pending.begin(), _pending.end(),
                                       [&](const SandboxPendingPurchase& p)
                                       { return p.TransactionId == purchase.TransactionId; });
        if (!known)
        {
            _pending.push_back(std::move(purchase));
        }
    }
}

// Writes the full list each time, so a save that works makes up for earlier ones that failed. A
// failure is only logged, and the purchases stay in memory.
void SandboxPurchasingService::SaveLedger()
{
    if (_settings.PendingPurchasesFile.empty() || _ledgerBroken)
    {
        return;
    }
    if (!SandboxPurchaseLedger::Write(_settings.PendingPurchasesFile, {_transactionCount, _pending}))
    {
        Log::ErrorFormat("[Purchasing] {0}: the sandbox store's pending purchases could not be written",
                         _settings.PendingPurchasesFile.string());
    }
}

} // namespace Engine::Purchasing
