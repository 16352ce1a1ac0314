#pragma once

#include "Engine/Core/Fields.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class App;
}

namespace Content {

using Path = std::filesystem::path;

/// Where a recipe puts its files. Names are package paths with their extension.
class Output {
public:
    explicit Output(Path package) : m_package(std::move(package)) {}

    void Write(const std::string& name, std::string_view bytes);
    /// For a library that writes the file itself: its full path, in a folder that exists.
    Path File(const std::string& name);

    const std::vector<std::string>& Names() const { return m_names; }

private:
    Path m_package;
    std::vector<std::string> m_names;
};

enum class Stage {
    Make,    // from the sources alone; its recipes run side by side on several threads
    Render,  // on the main thread, with the engine started on the package so far
    Check,   // likewise, on the finished package
};

/// Turns `content/` into the package, redoing only what has changed and removing what no recipe makes any more.
class Build {
public:
    Build(Path repository, Path package);
    ~Build();

    Path ContentFolder() const { return m_repository / "content"; }
    /// The files at any depth below a folder of `content/`, sorted; all of them when no extension is given.
    std::vector<Path> Sources(const Path& folder, std::string_view extension = {}) const;
    /// "UI/Kit/Button" for "content/templates/UI/Kit/Button.yaml" and the folder "templates".
    std::string NameBelow(const Path& folder, const Path& source) const;
    Engine::Data ReadYaml(const Path& source) const;

    /// Has `recipe` run, unless its input files and the step's own code are as they were the last time it succeeded.
    /// `name` is unique within the step. A recipe reports a mistake by throwing, best through `Data::Fail`.
    void Make(const std::string& name, const std::vector<Path>& inputs, std::function<void(Output&)> recipe);
    void Copy(const Path& source, const std::string& name);

    /// For the later stages' recipes: gives them an off-screen GL context.
    void RequireGraphics();

    /// Runs every step, printing each mistake; false when there was one.
    bool Run();

private:
    struct Record {
        std::string Fingerprint;
        std::vector<std::string> Files;
    };
    struct Task {
        std::string Name;
        std::function<void(Output&)> Recipe;
        Record Result;
    };

    void RunStage(Stage stage);
    void RunTask(Task& task);
    void Attempt(std::string_view what, const std::function<void()>& action);
    bool IsFresh(const std::string& name, const std::string& fingerprint) const;
    std::string Fingerprint(const std::vector<Path>& files);
    std::vector<Path> CodeOf(std::string_view step) const;
    Path RecordFile() const;
    void LoadRecords();
    void SaveRecords() const;
    void RemoveStrays(Stage finished) const;

    Path m_repository;
    Path m_package;
    std::map<std::string, Record> m_previous;
    std::map<std::string, Record> m_current;
    std::map<Path, std::size_t> m_hashes;
    std::vector<Task> m_tasks;
    std::string m_stepPrefix;
    std::string m_stepFingerprint;
    std::unique_ptr<Engine::App> m_app;
    std::atomic<int> m_mistakes = 0;
};

/// One kind of content: `const Content::Step kStep{"Music", Stage::Make, PlanMusic};` in its own .cpp. The name is that
/// of the step's file or folder in tools/content, whose text counts among the inputs of all its recipes.
struct Step {
    Step(std::string_view name, Stage stage, void (*plan)(Build&));

    static std::vector<const Step*>& All();

    std::string_view Name;
    Stage When;
    void (*Plan)(Build&);
};

}  // namespace Content
