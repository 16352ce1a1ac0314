/*
 * Holds the tag texts as compile-time constants, so code can name a tag without an object and a
 * misspelt constant fails to compile instead of silently matching nothing. Each text equals the
 * name of its constant. They are plain C strings, so `==` between two of them compares addresses;
 * compare the characters through `std::string_view`, `std::string` or `strcmp`.
 */
#pragma once

/// The collider tags of the ball runner.
struct ObjectTagType {
    static constexpr const char* Road = "Road";
    static constexpr const char* Player = "Player";
    static constexpr const char* SoundPoint = "SoundPoint";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* HamB = "HamB";
    static constexpr const char* Ramp = "Ramp";
    static constexpr const char* RoadEnd = "RoadEnd";
    static constexpr const char* SpeedUp = "SpeedUp";
    static constexpr const char* Depart = "Depart";
    static constexpr const char* DepartFront = "DepartFront";
    static constexpr const char* DepartEnd = "DepartEnd";
    static constexpr const char* Ham = "Ham";
    static constexpr const char* ChangeColor = "ChangeColor";
    static constexpr const char* ChangeColorShow = "ChangeColorShow";
    static constexpr const char* RoadFall = "RoadFall";
    static constexpr const char* ObsStar = "ObsStar";
    static constexpr const char* MissPoint = "MissPoint";
    static constexpr const char* RoadSoonEnd = "RoadSoonEnd";
    static constexpr const char* TutorialArrow = "TutorialArrow";
    static constexpr const char* Turntable = "Turntable";
    // The fans count from 1 to 10 without padding. Compare whole texts: a prefix test for
    // `Turntable` would also match the fans, and one for `TurntableFan1` would match
    // `TurntableFan10`.
    static constexpr const char* TurntableFan1 = "TurntableFan1";
    static constexpr const char* TurntableFan2 = "TurntableFan2";
    static constexpr const char* TurntableFan3 = "TurntableFan3";
    static constexpr const char* TurntableFan4 = "TurntableFan4";
    static constexpr const char* TurntableFan5 = "TurntableFan5";
    static constexpr const char* TurntableFan6 = "TurntableFan6";
    static constexpr const char* TurntableFan7 = "TurntableFan7";
    static constexpr const char* TurntableFan8 = "TurntableFan8";
    static constexpr const char* TurntableFan9 = "TurntableFan9";
    static constexpr const char* TurntableFan10 = "TurntableFan10";
    // Lacks the "n" of `Turntable`, so a search for that word does not find it.
    static constexpr const char* UnFallTurtable = "UnFallTurtable";
    static constexpr const char* CurvedStart = "CurvedStart";
    static constexpr const char* uvMoverStart = "uvMoverStart";
};
