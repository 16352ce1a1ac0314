#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <memory>
#include <optional>

/// Work for a later frame, and work off the main thread.
namespace Engine::Jobs {

/// Runs `action` on the main thread at the start of the next frame, frozen or not. Any thread may post.
void Post(Owner owner, std::function<void()> action);

/// Runs `work` on a worker, then posts `done`. `work` touches nothing of the scene and reports trouble through its
/// result: if it throws, that is a fault and `done` is never called.
void Start(Owner owner, std::function<void()> work, std::function<void()> done);

/// The same, handing `done` what `work` returned.
template <class Work, class Done>
void Run(Owner owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<decltype(work())>>();
    Start(
        std::move(owner), [result, work = std::move(work)]() mutable { result->emplace(work()); },
        [result, done = std::move(done)]() mutable { done(std::move(**result)); });
}

// For the frame loop.
void Deliver();
/// Blocks until every worker is idle. The virtual clock does so each frame, which makes runs repeatable.
void WaitForWorkers();
/// Lets the running work finish and drops the rest.
void Shutdown();

}  // namespace Engine::Jobs
