/*
 * Polls a request from a routine and calls `done` once it has finished, whether it succeeded or
 * not.
 */
#include "Services/Platform/Fetch.h"

namespace {

constexpr float kPollSeconds = 0.1f;

Engine::Routine Await(std::string url, std::function<void(const Engine::HttpRequest&)> done) {
    const Engine::HttpRequest request(std::move(url));
    while (!request.IsDone())
        co_await Engine::Seconds(kPollSeconds);
    // The request dies with the routine, so `done` must not keep the reference.
    done(request);
}

}  // namespace

void Fetch(Owner owner, std::string url, std::function<void(const Engine::HttpRequest&)> done) {
    Engine::Launch(std::move(owner), Await(std::move(url), std::move(done)));
}
