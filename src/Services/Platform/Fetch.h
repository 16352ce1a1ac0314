#pragma once

#include "Engine/Net/HttpRequest.h"
#include "Framework/Framework.h"

/// Gets a small text in the background, and hands over the finished request on a later frame. An empty address fails
/// like an unreachable one, without touching the network.
void Fetch(Owner owner, std::string url, std::function<void(const Engine::HttpRequest& request)> done);
