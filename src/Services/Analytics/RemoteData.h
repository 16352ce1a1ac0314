#pragma once

#include "Framework/Framework.h"
#include "Services/Sdk/CloudSdk.h"

/// Values that can be changed from afar, mirrored in the settings store. Each keeps the type of its default.
class RemoteData : public Engine::Component {
public:
    enum class Key {
        Ad_Show_PlayTime,
        Ad_Show_PlayCount,
        Ad_Show_SwitchTab,
        Ad_Show_BackMain,
        Ad_Show_FirstAdiCount,
        Xmas_Triple_Snowflake,
        Xmas_Over_Time,
        Revive_Text,
    };

    static inline Ref<RemoteData> Instance;
    /// A fetch has ended, or none can be made.
    static inline bool loaded = false;

    /// None when the value is a number.
    std::optional<std::string> GetString(Key key) const;
    float GetFloat(Key key) const { return static_cast<float>(GetInt(key)); }
    int GetInt(Key key) const;
    bool GetBool(Key key) const { return GetInt(key) == 1; }
    /// The two integers of a text such as "3|7"; zeros for anything else.
    std::array<float, 2> GetFloatArray(Key key) const;

    /// Reads the settings store.
    void InitRemoteConfig();
    /// Fetches the remote values, and saves them.
    void LoadRemoteConfig();
    static void EndLoad() { loaded = true; }

private:
    void OnCreate() override;
    void OnFetched(const CloudSdk::RemoteConfig& config);
    void Save() const;

    std::map<Key, std::variant<int, std::string>> m_values{
        {Key::Ad_Show_PlayTime, 300},
        {Key::Ad_Show_PlayCount, 1},
        {Key::Ad_Show_SwitchTab, 1},
        {Key::Ad_Show_BackMain, 0},
        {Key::Ad_Show_FirstAdiCount, 2},
        {Key::Xmas_Triple_Snowflake, 0},
        {Key::Xmas_Over_Time, "2020_1_4_0_0_0"},
        {Key::Revive_Text, "revive_last_checkpoint"},
    };
};
