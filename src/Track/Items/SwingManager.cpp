/*
 * Each time the swing is enabled, gives its seat the same local pose, whatever pose it had before,
 * and shows the clouds unless the current scene is the default one.
 */
#include "Track/Items/SwingManager.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"

REGISTER_COMPONENT(SwingManager);

void SwingManager::Describe(Engine::Fields<SwingManager>& fields) {
    fields.Add("seatTrs", &SwingManager::seatTrs).Add("Clouds", &SwingManager::Clouds);
}

void SwingManager::OnEnable() {
    if (seatTrs) {
        seatTrs->SetLocalPosition({0, 5, 0});
        seatTrs->SetLocalEuler({0, -90, 0});
        seatTrs->SetLocalScale(1);
    }
    for (const Ref<Object>& cloud : Clouds)
        cloud->SetActive(DataManager::CurrentSceneId != ConstData::DefaultBakcgroundId);
}
