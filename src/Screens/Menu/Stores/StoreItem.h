#pragma once

#include "Framework/Windows/UIWidget.h"

class LookData;

/// A cell of a looks store: a look's picture and its bonus, or a question mark.
class StoreItem : public UIWidget {
public:
    static constexpr int kEmptyId = 8888;

    /// Null on an empty cell.
    LookData* ItemProperty() const { return m_look; }
    int Id() const;

    void Show(LookData* look);
    void SwitchOutline(int selectedId) const { SetVisible("Outline", Id() == selectedId); }

    // Only the cells of `NewStoreWnd` have these labels.
    void SetBadgeText() const;
    /// The price, or the ads watched, for as long as the look is locked.
    void SetButtonContent() const;

private:
    void ShowPicture() const;

    LookData* m_look = nullptr;
};
