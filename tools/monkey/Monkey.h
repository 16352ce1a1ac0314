#pragma once

#include "Engine/Core/Json.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

class Process;

/// Plays the game as a careless player would: taps on whatever takes a tap, drags, types, minimises, stalls, closes
/// ads early and quits and starts again, all chosen from a seed. After each step it checks that the game has had no
/// fault and that no balance has gone below zero, and now and then that a run can still be reached from where it is.
class Monkey {
public:
    struct Setup {
        std::filesystem::path Driver;      // the playtest program
        std::filesystem::path DataFolder;  // kept across relaunches
        unsigned Seed = 1;
        double GameSeconds = 60;
        std::string Size = "540x960";
        std::vector<std::string> Environment;  // "NAME=value" for the game's process
    };

    /// What went wrong, with the steps that led there; none if the game held.
    struct Finding {
        std::string What;
        std::vector<std::string> LastSteps;
        Engine::Json Windows;
    };

    explicit Monkey(Setup setup);
    ~Monkey();

    std::optional<Finding> Play();
    /// Counts of what was played so far, as a JSON object.
    Engine::Json Totals() const;

private:
    using Json = Engine::Json;

    void Launch();
    void Quit();
    void Relaunch();
    void KillAndRelaunch();

    Json Send(const std::string& command);
    /// Sends a command, counts the game time it takes, and keeps it for the report.
    bool Try(const std::string& command);
    std::vector<std::string> Windows();
    bool IsVisible(const std::string& path) { return Try("until " + path + " 0"); }

    void Act();
    void TapSomething();
    void Drag();
    void TypeSomething();
    void HitKey();
    void Minimise();
    void Stall();
    void SteerAWhile();
    void SeeToTheAd();

    /// Throws a finding if the game has faulted or a balance is below zero.
    void Check();
    /// Closes what is open by the controls that close it, until a run is under way; throws if it cannot.
    void FindTheWayBack();

    std::string RandomText();
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(m_random); }
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(m_random); }
    bool Chance(double odds) { return Uniform(0, 1) < odds; }

    Setup m_setup;
    std::mt19937 m_random;
    std::unique_ptr<Process> m_game;
    std::deque<std::string> m_lastSteps;

    double m_gameSeconds = 0;
    long m_steps = 0;
    long m_taps = 0;
    long m_refused = 0;
    int m_relaunches = 0;
    int m_kills = 0;
    int m_runsReached = 0;
    int m_adsClosedEarly = 0;
    int m_minimised = 0;
    std::set<std::string> m_windowsSeen;
};
