#pragma once

#include "engine/core/World.h"
#include "engine/purchasing/IPurchaseController.h"
#include "engine/purchasing/IPurchaseExtensions.h"
#include "engine/purchasing/IPurchasingService.h"
#include "engine/purchasing/SandboxPurchaseLedger.h"
#include "engine/purchasing/SandboxPurchasingSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Purchasing
{

class SandboxProductCatalogue;

// How the buyer answers the sandbox's confirmation of a purchase.
enum class SandboxConfirmation
{
    Confirm,
    Decline,
    // Answered later through SandboxPurchasingService::AnswerConfirmation (a dialog).
    Later
};

// A local store that takes no money: it sells the products of the game's catalogue file
// (see SandboxProductCatalogue) and behaves as a real store does, frame-stepped:
//   - Initialize: in the next frame the file is read and the configured products it lists
//     make up the collection; then OnInitialized (or OnInitializeFailed: offline,
//     FailInitialization, a missing or broken file, no configured product listed), then the
//     pending purchases are delivered again;
//   - StartPurchase: in the next frame the purchase is checked (failures: not initialized or
//     offline, unknown or unavailable product, another purchase under way or this product's
//     last one pending) and the confirmation handler asked; in the frame after the answer
//     the listener gets OnPurchaseFailed (declined: UserCancelled; FailPurchases) or
//     ProcessPurchase;
//   - a purchase answered pending stays so until CompletePendingPurchase; with a
//     PendingPurchasesFile it outlives the run (read at the first initialization that
//     succeeds, written durably at every change; a purchase is recorded pending before the
//     listener is asked for its grant);
//   - every transaction has an identifier of its own (random, 128 bits), whatever becomes of
//     the file.
// Everything is raised from the world's frame, before the components' Update.
//
//     SandboxPurchasingService& store = world.Service<SandboxPurchasingService>();
//     store.SetConfirmationHandler([](const Product&) { return SandboxConfirmation::Confirm; });
//
// Without a handler every purchase waits for AnswerConfirmation (the game's dialog). It must
// not outlive its world.
class SandboxPurchasingService final : public IPurchasingService,
                                       public IPurchaseController,
                                       public IPurchaseExtensions,
                                       public IWorldService,
                                       private IFrameHook
{
public:
    static constexpr const char* STORE_NAME = "Sandbox";

    using ConfirmationHandler = std::function<SandboxConfirmation(const Product& product)>;

    explicit SandboxPurchasingService(World& world, SandboxPurchasingSettings settings = {});
    ~SandboxPurchasingService() override;
    SandboxPurchasingService(const SandboxPurchasingService&) = delete;
    SandboxPurchasingService& operator=(const SandboxPurchasingService&) = delete;

    bool Initialize(IPurchaseListener& listener, const PurchasingConfiguration& configuration) override;
    bool IsInitialized() const override { return _init == InitState::Done; }
    bool IsInitializing() const override { return _init == InitState::Starting; }
    void DetachListener(const IPurchaseListener& listener) override;

    const ProductCollection& Products() const override { return _collection; }
    void StartPurchase(const std::string& productId) override;
    bool CompletePendingPurchase(const Product& product) override;

    const std::string& StoreName() const override { return _storeName; }

    // Asked once per purchase that passed its checks, in the frame after StartPurchase.
    void SetConfirmationHandler(ConfirmationHandler handler) { _confirmationHandler = std::move(handler); }
    // The product whose confirmation is awaited, or nullptr.
    const Product* AwaitingConfirmation() const;
    // Answers the awaited confirmation; the outcome follows in a later frame. False
    // (warning logged) when none is awaited.
    bool AnswerConfirmation(bool confirmed);

    // Purchases answered pending, oldest first.
    const std::vector<SandboxPendingPurchase>& PendingPurchases() const { return _pending; }
    // Purchases started and not yet ended (checked, confirmed, paid or failed).
    bool IsPurchaseUnderWay() const { return !_requests.empty() || _active.Stage != ActiveStage::None; }

    // A transaction identifier unique for the life of the store: "sandbox-" and 32 random hex digits.
    static std::string NewTransactionId();

    SandboxPurchasingSettings& Settings() { return _settings; }
    const SandboxPurchasingSettings& Settings() const { return _settings; }
    World& GetWorld() const { return *_world; }

private:
    enum class InitState
    {
        NotStarted,
        Starting,
        Done,
        Failed
    };
    enum class ActiveStage
    {
        None,
        AwaitingAnswer,
        Answered
    };
    struct Request
    {
        std::string ProductId;
        std::uint64_t Frame = 0;
    };
    struct ActivePurchase
    {
        ActiveStage Stage = ActiveStage::None;
        Product* TheProduct = nullptr;
        bool Confirmed = false;
        std::uint64_t Frame = 0;
    };

    void BeforeUpdate(float deltaTime) override;
    void FinishInitialization();
    void FailInitialization(InitializationFailure reason);
    void BuildCollection(const SandboxProductCatalogue& catalogue);
    Product* FindProduct(const std::string& id) const;
    bool IsListedUnavailable(const std::string& id) const;
    void StepRequests(std::uint64_t frame);
    void StepActive(std::uint64_t frame);
    void CheckRequest(const Request& request, std::uint64_t frame);
    void AskConfirmation();
    void Deliver(const Product& product);
    void RedeliverPending();
    void ReportFailure(const std::string& productId, PurchaseFailure reason);
    void ReportFailure(const Product& product, PurchaseFailure reason);
    bool RemovePending(const std::string& transactionId);
    void LoadLedger();
    void SaveLedger();
    bool HasPending(const std::string& productId) const;

    World* _world;
    SandboxPurchasingSettings _settings;
    std::string _storeName = STORE_NAME;
    ConfirmationHandler _confirmationHandler;
    IPurchaseListener* _listener = nullptr;

    InitState _init = InitState::NotStarted;
    std::uint64_t _initFrame = 0;
    PurchasingConfiguration _configuration;
    // Every product ever configured, kept so that references handed out stay valid.
    std::vector<std::unique_ptr<Product>> _products;
    ProductCollection _collection;

    std::vector<Request> _requests;
    ActivePurchase _active;
    std::vector<SandboxPendingPurchase> _pending;
    std::uint64_t _transactionCount = 0;
    bool _ledgerLoaded = false;
    // Set when the file could not be read: it is then left as it is.
    bool _ledgerBroken = false;
};

} // namespace Engine::Purchasing
