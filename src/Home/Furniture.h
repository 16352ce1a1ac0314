#pragma once

#include "Framework/Framework.h"

struct HomeData;

/// An area of the home, on an object named by its id. Its first children are its styles; the child "Unlock" is the pad
/// on which it is bought.
class Furniture : public Engine::Component {
public:
    const std::string& Id() const { return Self().Name(); }
    /// Null when the table lacks it.
    HomeData* Row() const;

    /// Shows the pad if this is the next locked area of its room.
    void ShowUnlockArea();
    void SetMeshProText(const HomeData& row);
    void SetPadFill(float share);
    /// Stores it as unlocked, and puts its furniture in the pad's place.
    void Furnish();

    void SwitchFurnitureStyleForIndex(int index);
    static void Setlock(const std::string& id, int index);

private:
    void OnFirstFrame() override;

    void OnPressed();
    Object& ChosenStyle() const;
    Object& Pad() const { return Self().Require("Unlock"); }
};
