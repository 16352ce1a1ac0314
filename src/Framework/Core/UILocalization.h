#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Core/LanguagesManager.h"

namespace ZorvikFramework {

/// Keeps the UI text or 3D text on its object showing a key in the current language: `UILocalization: {Key: best}`.
/// Code that sets a text itself asks `UILocalization::Name`.
class UILocalization : public Engine::Component {
public:
    std::string Key;
    bool isHideSpecail = false;  // leaves out the text's "{0}"

    static void Describe(Engine::Fields<UILocalization>& fields);

    /// The text of a key, with "{0}", "{1}", ... filled in.
    template <class... Args>
    static std::string Name(std::string_view key, const Args&... data) {
        return LanguagesManager::Instance().Name(key, data...);
    }

    void ChangeKey(std::string newKey);
    void RefreshText();

protected:
    void OnCreate() override;
};

using LocalizationText = UILocalization;
using LocalizationTextMesh = UILocalization;

/// A localised text that the language window can reach.
class LocalizationDynamic : public UILocalization {
public:
    /// The one created last.
    static inline Engine::Ref<LocalizationDynamic> Instance;

private:
    void OnCreate() override;
};

}  // namespace ZorvikFramework
