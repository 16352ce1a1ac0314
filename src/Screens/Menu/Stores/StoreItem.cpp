/*
 * Draws one look, or a question mark when given none. Show stores the look and sets picture and
 * bonus icon; the badge and the button are separate calls that read the stored look, so they must
 * follow Show.
 */
#include "Screens/Menu/Stores/StoreItem.h"

#include "Data/LookTables.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameManager.h"
#include "Screens/Menu/Stores/LookKind.h"

REGISTER_COMPONENT(StoreItem);

int StoreItem::Id() const {
    // An empty cell answers with a fixed id, so that the outline can compare ids without a null
    // check.
    return m_look ? m_look->Id : kEmptyId;
}

void StoreItem::Show(LookData* look) {
    m_look = look;
    SetVisible("QuestionMark", !look);
    SetVisible("HairOrPoseImg", look);
    if (look)
        ShowPicture();

    const bool hasBonus = look && look->SkillType > 0;
    SetVisible("PropertyImg", hasBonus);
    if (hasBonus) {
        SpriteManager::Instance().SetStoreImage(Control<Engine::Image>("PropertyImg"),
                                                fmt::format("SkillType_{}", look->SkillType));
    }
}

// Needs a look, which Show makes sure of before calling.
void StoreItem::ShowPicture() const {
    const auto picture = Control<Engine::Image>("HairOrPoseImg");
    SpriteManager& sprites = SpriteManager::Instance();
    // Skin colours share a single sprite, tinted per row; every other kind has a sprite named
    // after its kind and id. The cast holds because the kind was just checked.
    if (const EStoreType kind = LookKind::Of(*m_look).Type; kind == EStoreType::Skincolor)
        sprites.SetStoreImage(picture, "skincolor", static_cast<const SkincolorData*>(m_look)->SkinColor);
    else
        sprites.SetStoreImage(picture, fmt::format("{}_{}", Engine::EnumName(kind), m_look->Id));
    picture->SetNativeSize();
}

void StoreItem::SetBadgeText() const {
    const bool hasBonus = m_look && m_look->SkillType > 0;
    // Skill types count from 1 and the symbol slots from 0, hence the subtraction: type 1 takes
    // the symbol of slot 0.
    SetText("PropertyImg", hasBonus ? std::to_string(m_look->SkillNum) +
                                          GameManager::GetItemPropertyEndwishSymbol(m_look->SkillType - 1)
                                    : "");
}

void StoreItem::SetButtonContent() const {
    // An empty cell and an unlocked look both count as having no lock, which hides both buttons.
    const int lock = m_look && !m_look->IsUnLock() ? m_look->LockType : ELookUnLockType::None;
    SetVisible("Buttons/ADSButton", lock == ELookUnLockType::ADS);
    SetVisible("Buttons/DiamondButton", lock == ELookUnLockType::Diamond);

    if (lock == ELookUnLockType::ADS) {
        // A look that needs 3 ads shows "1 / 3" after the first. One that needs a single ad can
        // show a fixed text, as it is unlocked once that ad is counted.
        SetText("Buttons/ADSButton/Text",
                m_look->LockNum > 1 ? fmt::format("{} / {}", m_look->GetShowAdsCount(), m_look->LockNum) : "0 / 1");
    } else if (lock == ELookUnLockType::Diamond) {
        SetText("Buttons/DiamondButton/Text", m_look->LockNum);
    }
}
