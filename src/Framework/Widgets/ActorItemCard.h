#pragma once

#include "Data/ActorDataManager.h"
#include "Framework/Windows/UIScrollViewItem.h"

namespace ZorvikFramework {

/// A character in the carousel: its picture, its diamond bonus and a check mark.
class ActorItemCard : public UIScrollViewItem<ActorData> {
public:
    Callback<ActorItemCard&> ClickCallback;

    void OnClickSelf() { ClickCallback(*this); }
    void Selected() { SetVisible("CheckMark", true); }
    void UnSelected() { SetVisible("CheckMark", false); }

private:
    void Initialize() override;
    void OnSetTableItem() override;
};

}  // namespace ZorvikFramework
