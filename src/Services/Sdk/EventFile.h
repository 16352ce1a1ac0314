#pragma once

#include "Services/Analytics/EventMap.h"

#include <filesystem>

/// Where the analytics SDKs put their events: files in the data folder, from which nothing leaves the machine.
namespace EventFile {

std::filesystem::path Folder();
/// Adds a line to "<sdk>.jsonl". A file that has grown large is set aside, and the one before it dropped.
void Append(std::string_view sdk, std::string_view event, const EventMap& properties = {});

}  // namespace EventFile
