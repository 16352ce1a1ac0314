#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Core/TableManager.h"

/// An experiment channel and the shares of players it takes.
struct ChannelData {
    int Id = 0;
    std::string Name;
    float Percent = 0;         // of new players, as a fraction of 1
    float PercentOldUser = 0;  // of players whose own channel has closed

    static void Describe(ZorvikFramework::TableColumns<ChannelData>& columns);
    int Key() const { return Id; }
};

/// Draws the player's experiment channel once, and again when the channel table changes.
class ChannelDataManager : public ZorvikFramework::TableManager<ChannelData, ChannelDataManager> {
public:
    static inline Engine::Stored<std::string> StoredChannel{"OtherChannel"};
    /// The app's version at the last draw.
    static inline Engine::Stored<std::string> CurrentApplicationVersion{"CurrentApplicationVersion"};

    static std::string TableName() { return "Channel"; }

    /// The table that `byChannel` names for the player's channel, else the usual one.
    static std::string ChooseTable(std::string usual, const std::map<std::string, std::string>& byChannel = {});

    std::string GetChannel();

    /// Draws by the shares of new players, and stores the result.
    std::string DistributeChannel();
    /// Keeps a channel that is still open to existing players, else draws by their shares.
    std::string DistributeChannelAgain(const std::string& name);
    /// Whether the table's names or shares changed since the last launch. Only the first call can answer true.
    bool CheckChangeChannel();
    static bool CheckSameVersion();
    static void RefreshCurrentVersion();

    /// Logs every row.
    void ShowText() const;

private:
    std::string Draw(float ChannelData::*share, std::string fallback);

    bool m_isCheckChangeChannel = false;
};
