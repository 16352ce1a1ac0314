/*
 * Assigns the installation to a channel by weighted draw and lets other tables be chosen by it.
 * GetChannel returns the stored channel unless the channel table has changed since it was last
 * recorded. A change under the same app version may keep the old channel, while a new installation
 * or another version draws afresh. Each draw stores its result and records the table.
 */
#include "Data/ChannelDataManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Host/Device.h"
#include "Framework/Core/GameLog.h"

namespace {
constexpr const char* ChannelTag = "[NewChannel] ";
}

void ChannelData::Describe(TableColumns<ChannelData>& columns) {
    columns.Add("Id", &ChannelData::Id)
        .Add("Name", &ChannelData::Name)
        .Add("Percent", &ChannelData::Percent)
        .Add("PercentOldUser", &ChannelData::PercentOldUser);
}

std::string ChannelDataManager::ChooseTable(std::string usual, const std::map<std::string, std::string>& byChannel) {
    const std::string channel = Instance().GetChannel();
    GameLog::Info("[Channel]:{0}", channel);
    const auto variant = byChannel.find(channel);
    // Channels that the map does not list use the usual table.
    return variant == byChannel.end() ? usual : variant->second;
}

std::string ChannelDataManager::GetChannel() {
    const std::string stored = StoredChannel;
    // The check yields true at most once per manager, so later calls return the stored channel.
    if (!stored.empty() && !CheckChangeChannel()) {
        return stored;
    }
    // With no rows there is nothing to draw from. Nothing is stored, so a later call can still
    // draw.
    if (stored.empty() && GetAllItem().empty()) {
        return stored;
    }
    if (!stored.empty() && CheckSameVersion()) {
        const std::string name = DistributeChannelAgain(stored);
        GameLog::Info("{0}{1},版本相同，说明是修改渠道", ChannelTag, name);
        return name;
    }
    const std::string name = DistributeChannel();
    GameLog::Info("{0}{1},{2}", ChannelTag, name,
                  stored.empty() ? "没有渠道，说明是新用户安装" : "版本不同，说明是老用户升级");
    // Without this, the next table change would again look like a version change.
    RefreshCurrentVersion();
    return name;
}

std::string ChannelDataManager::DistributeChannel() {
    return Draw(&ChannelData::Percent, GetAllItem().empty() ? "" : GetAllItem().front()->Name);
}

std::string ChannelDataManager::DistributeChannelAgain(const std::string& name) {
    // The old channel stays while its row still has a share for old users; otherwise those shares
    // decide a new draw.
    const auto isStillOpen = [&](const ChannelData& row) { return row.Name == name && row.PercentOldUser > 0; };
    return First(GetAllItem(), isStillOpen) ? name : Draw(&ChannelData::PercentOldUser, name);
}

// Adds the shares up in row order and takes the first row whose sum reaches the drawn number. With
// shares of 0.3 and 0.7, a draw of 0.5 passes 0.3 and stops at 1.0, the second row. If the shares
// end below the draw, the fallback is used.
std::string ChannelDataManager::Draw(float ChannelData::*share, std::string fallback) {
    const float drawn = Engine::Random::Range(0.0f, 1.0f);
    GameLog::Info("{0}随机值：{1}", ChannelTag, drawn);

    float sum = 0;
    const ChannelData* chosen = First(GetAllItem(), [&](const ChannelData& row) {
        GameLog::Info("{0}渠道名：{1}比例：{2}", ChannelTag, row.Name, row.*share);
        sum += row.*share;
        return drawn <= sum;
    });

    const std::string name = chosen ? chosen->Name : std::move(fallback);
    StoredChannel = name;
    // Called for its effect: a new installation has not run the check yet, and this records the
    // table so that the next GetChannel sees no change.
    CheckChangeChannel();
    GameLog::Info("[Channel Name]{0}", name);
    return name;
}

bool ChannelDataManager::CheckChangeChannel() {
    if (std::exchange(m_isCheckChangeChannel, true)) {
        return false;
    }
    std::string fingerprint;
    for (const ChannelData* row : GetAllItem()) {
        // Only names and new-user shares count, so editing PercentOldUser alone is not a change.
        fingerprint += fmt::format("{}{}", row->Name, row->Percent);
    }
    Engine::Stored<std::string> lastFingerprint{"ChannelString"};
    const bool changed = lastFingerprint.Get() != fingerprint;
    lastFingerprint = fingerprint;
    return changed;
}

bool ChannelDataManager::CheckSameVersion() {
    return CurrentApplicationVersion == Engine::Device::AppVersion();
}

void ChannelDataManager::RefreshCurrentVersion() {
    CurrentApplicationVersion = Engine::Device::AppVersion();
}

void ChannelDataManager::ShowText() const {
    for (const ChannelData* row : GetAllItem()) {
        GameLog::Info("{0}, {1}, {2}", row->Name, row->Percent, row->PercentOldUser);
    }
}
