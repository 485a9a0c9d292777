/*
 * Fixtures that let purchasing tests control their surroundings and check what a listener was
 * told. Two scope guards swap process-wide Application state, the data path and the reachability,
 * and put it back on destruction, so nested guards of a kind must end in reverse order. The
 * recording listener turns each callback into a line of text and lets a test steer the reply
 * through its public fields, which are set before the service calls in.
 */
#pragma once

#include "engine/purchasing/IPurchaseController.h"
#include "engine/purchasing/IPurchaseExtensions.h"
#include "engine/purchasing/IPurchaseListener.h"
#include "engine/services/Application.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace PurchasingTests
{

// A data folder of its own (per process and name) holding the given files; restores the
// previous data folder.
class DataFolder
{
public:
    explicit DataFolder(const std::string& name)
        : _previous(Engine::Application::DataPath()),
          _root(std::filesystem::temp_directory_path() /
                ("bb_purchasing_" + name + "_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(_root);
        Engine::Application::SetDataPath(_root);
    }
    ~DataFolder()
    {
        // The path is put back first, so Application does not point at the folder while it is
        // being deleted. The error_code overload keeps a failed delete from throwing out of the
        // destructor.
        Engine::Application::SetDataPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would restore the path and delete the folder a second time.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Write returns. Existing content is replaced, and subfolders are not created.
        std::ofstream(_root / relative, std::ios::binary) << text;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(_root / relative); }

private:
    std::filesystem::path _previous;
    std::filesystem::path _root;
};

// Sets the device's reachability for a test and puts the previous one back.
class ScopedReachability
{
public:
    explicit ScopedReachability(Engine::NetworkReachability reachability)
        : _previous(Engine::Application::InternetReachability())
    {
        Engine::Application::SetInternetReachability(reachability);
    }
    ~ScopedReachability() { Engine::Application::SetInternetReachability(_previous); }
    ScopedReachability(const ScopedReachability&) = delete;
    ScopedReachability& operator=(const ScopedReachability&) = delete;

private:
    Engine::NetworkReachability _previous;
};

// Every listener call as "name[:details]@frame", in the order received.
class RecordingListener : public Engine::Purchasing::IPurchaseListener
{
public:
    using Answer = Engine::Purchasing::PurchaseAnswer;

    // Supplies the number after "@". With the default, a purchase of product "gems" is logged as
    // "process:gems@0".
    std::function<std::uint64_t()> Frame = [] { return std::uint64_t{0}; };
    std::vector<std::string> Events;
    std::vector<std::string> TransactionIds;
    // Borrowed pointers, null until OnInitialized has run.
    Engine::Purchasing::IPurchaseController* Controller = nullptr;
    Engine::Purchasing::IPurchaseExtensions* Extensions = nullptr;
    Answer NextAnswer = Answer::Complete;
    // Run inside the calls (re-entrant use of the service).
    std::function<void()> OnProcess;
    std::function<void()> OnFailure;
    bool ThrowOnProcess = false;

    void OnInitialized(Engine::Purchasing::IPurchaseController& controller,
                       Engine::Purchasing::IPurchaseExtensions& extensions) override
    {
        Controller = &controller;
        Extensions = &extensions;
        Add("initialized");
    }
    void OnInitializeFailed(Engine::Purchasing::InitializationFailure reason) override
    {
        Add(std::string("init-failed:") + Engine::Purchasing::ToString(reason));
    }
    Answer ProcessPurchase(const Engine::Purchasing::PurchaseEvent& purchase) override
    {
        // Recorded before the throw and the hook, so a failed attempt still shows up and events
        // raised by the hook come after it.
        Add("process:" + purchase.PurchasedProduct().Id());
        TransactionIds.push_back(purchase.TransactionId());
        if (ThrowOnProcess)
        {
            throw std::runtime_error("grant failed");
        }
        if (OnProcess)
        {
            OnProcess();
        }
        // Read after OnProcess, so the hook can still change the answer for this very purchase.
        return NextAnswer;
    }
    void OnPurchaseFailed(const Engine::Purchasing::Product& product,
                          Engine::Purchasing::PurchaseFailure reason) override
    {
        Add("failed:" + product.Id() + ":" + Engine::Purchasing::ToString(reason));
        if (OnFailure)
        {
            OnFailure();
        }
    }

private:
    void Add(const std::string& text) { Events.push_back(text + "@" + std::to_string(Frame())); }
};

} // namespace PurchasingTests
