#pragma once

#include "tools/Event.h"

#include <string>

namespace Engine
{

// A scene load or unload in progress. It completes in a later frame than the one that
// started it; Completed is raised then (on the main thread, with the operation itself).
// Operations are compared by identity (their address).
class AsyncOperation
{
public:
    enum class Kind
    {
        Load,
        Unload
    };

    AsyncOperation(Kind kind, std::string sceneName) : _kind(kind), _sceneName(std::move(sceneName)) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    Kind GetKind() const { return _kind; }
    const std::string& SceneName() const { return _sceneName; }
    bool IsDone() const { return _done; }
    // 0 until done, then 1.
    float Progress() const { return _done ? 1.0f : 0.0f; }

    Vantrel::Tools::Event<AsyncOperation*> Completed;

private:
    friend class SceneSystem;
    Kind _kind;
    std::string _sceneName;
    bool _done = false;
};

} // namespace Engine
