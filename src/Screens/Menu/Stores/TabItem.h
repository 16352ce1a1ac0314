#pragma once

#include "Data/EStoreType.h"
#include "Framework/Framework.h"

/// A tab of a looks store. Its toggle swaps the two pictures.
class TabItem : public Engine::Component {
public:
    EStoreType tab = EStoreType::Skin;
    Callback<EStoreType> OnChosen;

    static void Describe(Engine::Fields<TabItem>& fields);

    /// As a tap does, but also when it is the current tab.
    void Choose();

private:
    void OnCreate() override;
    void OnValueChanged(bool isOn);
};
