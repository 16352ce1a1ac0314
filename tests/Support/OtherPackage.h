#pragma once

#include "Support/TempFolder.h"

/// A fresh folder that can stand in for the game's content. Once it goes, the package that was mounted before it is
/// mounted again, so that the next test finds the game's content.
class OtherPackage : public TempFolder {
public:
    OtherPackage();
    ~OtherPackage();

    /// Indexes what the folder holds now, in place of the package.
    void Mount() const;

private:
    std::filesystem::path m_before;
};
