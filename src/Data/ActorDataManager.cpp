/*
 * Reads the character table's rows and keeps two things outside it, in stored entries: which
 * characters are unlocked and which one is chosen. The choice is saved unchecked and tested when
 * it is read, so callers always get a usable id or the default.
 */
#include "Data/ActorDataManager.h"

#include "Data/DataManager.h"

namespace {

Engine::Stored<int> chosenActor{"PlayerIdInUse", ActorDataManager::kDefaultActor};

// Each character has its own key, such as "3005_Actor_IsUnLock".
Engine::Stored<bool> UnlockEntry(int id) {
    return Engine::Stored<bool>{std::to_string(id) + "_Actor_IsUnLock"};
}

Vec2 ReadPair(std::string_view text) {
    // Resizing makes both reads valid for any text: "120|80" gives (120, 80), and "120" gives
    // (120, 0).
    std::vector<std::string> parts = TableUtil::StringArray(text);
    parts.resize(2);
    return Vec2(Engine::Parse<float>(parts[0]).value_or(0), Engine::Parse<float>(parts[1]).value_or(0));
}

}  // namespace

void ActorData::Describe(TableColumns<ActorData>& columns) {
    columns.Add("Id", &ActorData::Id)
        .Add("Decription", &ActorData::Decription)
        .Add("Name", &ActorData::Name)
        .Add("Model", &ActorData::Model)
        .Add("IconImage", &ActorData::IconImage)
        .Add("LockType", &ActorData::LockType)
        .Add("LockNum", &ActorData::LockNum)
        .Add("Radius", &ActorData::Radius)
        .Add("HeightOffset", &ActorData::HeightOffset)
        .Add("DiamondAddPercent", &ActorData::DiamondAddPercent)
        .Add("NeedReviewRotate", &ActorData::NeedReviewRotate)
        .Add("IconNeedChangeSize", &ActorData::IconNeedChangeSize)
        .Add("IconSize", &ActorData::IconSize)
        .Add("IconPosition", &ActorData::IconPosition);
}

bool ActorData::IsUnlock() const {
    // A free character needs no stored entry.
    return LockType == 0 || UnlockEntry(Id);
}

void ActorData::SetIsUnlock(bool unlocked) {
    UnlockEntry(Id) = unlocked;
}

Vec2 ActorData::IconSizeState() const {
    return ReadPair(IconSize);
}

Vec2 ActorData::IconPositionState() const {
    return ReadPair(IconPosition);
}

int ActorDataManager::PlayerIdInUse() const {
    const ActorData* actor = GetItem(chosenActor);
    // The stored choice is not overwritten here, so it counts again once that character is
    // unlocked.
    return actor && actor->IsUnlock() ? actor->Id : kDefaultActor;
}

void ActorDataManager::SetPlayerIdInUse(int id) {
    chosenActor = id;
}

ActorData* ActorDataManager::GetNextUnlockItem(int times) const {
    // This also keeps times - 1 inside the two-entry array: the second offer is 3010, or 3012 on
    // the special channel.
    if (times != 1 && times != 2) {
        return nullptr;
    }
    const auto offers = DataManager::OtherChannel() == "121_pifu" ? std::array{3007, 3012} : std::array{3005, 3010};
    ActorData* actor = GetItem(offers[times - 1]);
    return actor && !actor->IsUnlock() ? actor : nullptr;
}
