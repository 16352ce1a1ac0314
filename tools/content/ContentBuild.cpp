/*
 * Plans and runs the recipes that fill the package, stage by stage. Steps register themselves
 * before main, and in each stage RunStage calls their plans, which hand recipes to Make. Make
 * either carries over last time's record or queues a task; the tasks run once all plans are done.
 * Their results go to m_current, from which RemoveStrays learns what to delete and SaveRecords
 * what to remember. Planning stays on one thread, and only the tasks of the first stage share
 * several.
 */
#include "content/ContentBuild.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Package.h"
#include "Engine/Host/App.h"

#include <thread>

namespace Content {
namespace {

namespace fs = std::filesystem;
using Engine::Failure;

// A folder that isn't there gives an empty list, not an exception. The sorting matters:
// directories list their files in no set order, while Fingerprint depends on the order it is
// given.
std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (!entry.is_directory())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadWhole(const Path& file) {
    std::optional<std::string> bytes = Engine::Files::Read(file);
    if (!bytes)
        throw Failure("{}: cannot be read", file.string());
    return std::move(*bytes);
}

/// By its bytes, so that a fresh checkout changes nothing; a large file, such as a sound font, by size and date.
std::size_t HashOf(const Path& file) {
    // A file of exactly 1 MiB still counts as small and is hashed by its bytes.
    constexpr std::uintmax_t kLarge = 1 << 20;
    const std::uintmax_t size = fs::file_size(file);
    return size > kLarge ? size ^ fs::last_write_time(file).time_since_epoch().count()
                         : std::hash<std::string>()(ReadWhole(file));
}

// Leads each recipe's key, as in "Make/Copies/Scenes/Menu", so that RemoveStrays can read the
// stage back from a record.
std::string StagePrefix(Stage stage) {
    return fmt::format("{}/", Engine::EnumName(stage));
}

}  // namespace

Path Output::File(const std::string& name) {
    // The name is noted before anything is written, so a recipe that fails halfway still has this
    // file on its list.
    const Path file = m_package / m_names.emplace_back(name);
    fs::create_directories(file.parent_path());
    return file;
}

void Output::Write(const std::string& name, std::string_view bytes) {
    if (!Engine::Files::Write(File(name), bytes))
        throw Failure("{}: cannot be written", name);
}

// Runs while the program's static objects are set up, and keeps the step's address, so a step has
// to live as long as the program.
Step::Step(std::string_view name, Stage stage, void (*plan)(Build&)) : Name(name), When(stage), Plan(plan) {
    All().push_back(this);
}

std::vector<const Step*>& Step::All() {
    // Made on the first call, so it exists for whichever step happens to register first. Between
    // .cpp files that order is not fixed, and no plan can count on another having run before it.
    static std::vector<const Step*> steps;
    return steps;
}

Build::Build(Path repository, Path package) : m_repository(std::move(repository)), m_package(std::move(package)) {}

// Defined here because the header only declares App, and deleting m_app needs the whole type.
Build::~Build() = default;

std::vector<Path> Build::Sources(const Path& folder, std::string_view extension) const {
    std::vector<Path> files = FilesBelow(ContentFolder() / folder);
    std::erase_if(files, [&](const Path& file) { return !extension.empty() && file.extension() != extension; });
    return files;
}

// Only the last extension goes: "a.b.yaml" becomes "a.b".
std::string Build::NameBelow(const Path& folder, const Path& source) const {
    return source.lexically_relative(ContentFolder() / folder).replace_extension().generic_string();
}

Engine::Data Build::ReadYaml(const Path& source) const {
    return Engine::Data::Parse(ReadWhole(source), source.lexically_relative(m_repository).generic_string());
}

// To be called from a plan only: the prefix and the code's fingerprint belong to the step being
// planned, and m_tasks must not grow while threads read it.
void Build::Make(const std::string& name, const std::vector<Path>& inputs, std::function<void(Output&)> recipe) {
    const std::string key = m_stepPrefix + name;
    const std::string fingerprint = m_stepFingerprint + Fingerprint(inputs);
    // A fresh recipe still needs its record in m_current, or RemoveStrays would take its files for
    // strays.
    if (IsFresh(key, fingerprint))
        m_current[key] = m_previous.at(key);
    else
        m_tasks.push_back({key, std::move(recipe), {fingerprint}});
}

void Build::Copy(const Path& source, const std::string& name) {
    Make(name, {source}, [=](Output& output) { output.Write(name, ReadWhole(source)); });
}

void Build::RequireGraphics() {
    m_app->RequireGraphics();
}

bool Build::Run() {
    fs::create_directories(m_package);
    LoadRecords();
    RunStage(Stage::Make);
    // The package is mounted anew for each of these stages, as the one before has changed its
    // files. The engine starts once, after the first mount.
    for (const Stage stage : {Stage::Render, Stage::Check}) {
        Engine::Package::Mount(m_package);
        if (!m_app)
            m_app = std::make_unique<Engine::App>();
        RunStage(stage);
    }
    // Saved after mistakes too, so that the recipes that succeeded need not run again.
    SaveRecords();
    return m_mistakes == 0;
}

void Build::RunStage(Stage stage) {
    for (const Step* step : Step::All()) {
        if (step->When != stage)
            continue;
        // Both must be set before the plan runs, for Make builds its keys and fingerprints from
        // them.
        m_stepPrefix = fmt::format("{}{}/", StagePrefix(stage), step->Name);
        m_stepFingerprint = Fingerprint(CodeOf(step->Name));
        Attempt(step->Name, [&] { step->Plan(*this); });
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread only, so no task runs twice and none
        // needs a lock.
        for (std::size_t i; (i = next++) < m_tasks.size();)
            RunTask(m_tasks[i]);
    };
    std::vector<std::jthread> threads;
    // This thread works as well, so 8 cores get 7 more threads. Where the count is unknown it is
    // 0: no thread starts, and the call below does everything.
    while (stage == Stage::Make && threads.size() + 1 < std::thread::hardware_concurrency())
        threads.emplace_back(work);
    work();
    // Clearing joins the threads; only then are all results complete and free to be moved.
    threads.clear();

    for (Task& task : std::exchange(m_tasks, {}))
        m_current[task.Name] = std::move(task.Result);
    RemoveStrays(stage);
}

/// A recipe that fails keeps its files, but no fingerprint, so it runs again next time.
void Build::RunTask(Task& task) {
    // "failed" can never equal a real fingerprint, which is made of hexadecimal digits alone.
    std::string fingerprint = std::exchange(task.Result.Fingerprint, "failed");
    Output output(m_package);
    Attempt(task.Name, [&] {
        // A recipe may also log a fault and return as usual; a higher count turns that into a
        // failure.
        const int faults = Engine::Log::FaultCount();
        task.Recipe(output);
        if (Engine::Log::FaultCount() != faults)
            throw Failure("see the faults above");
        task.Result.Fingerprint = std::move(fingerprint);
    });
    task.Result.Files = output.Names();
}

// Catching here lets the other steps and recipes go on, so one run shows every mistake. Tasks call
// this from several threads, hence the atomic count.
void Build::Attempt(std::string_view what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& mistake) {
        fmt::print(stderr, "error: {}  [{}]\n", mistake.what(), what);
        ++m_mistakes;
    }
}

bool Build::IsFresh(const std::string& name, const std::string& fingerprint) const {
    const auto record = m_previous.find(name);
    // A recipe without files, such as a check, passes on its fingerprint alone; a file deleted by
    // hand makes its recipe run again.
    return record != m_previous.end() && record->second.Fingerprint == fingerprint &&
           std::ranges::all_of(record->second.Files,
                               [&](const std::string& file) { return fs::exists(m_package / file); });
}

// Hashes each file once per build, however many recipes share it. Only file names enter the text,
// so the repository may move without everything being made again.
std::string Build::Fingerprint(const std::vector<Path>& files) {
    std::string all;
    for (const Path& file : files) {
        if (!m_hashes.contains(file))
            m_hashes.emplace(file, HashOf(file));
        all += fmt::format("{}={};", file.filename().string(), m_hashes[file]);
    }
    return fmt::format("{:016x}", std::hash<std::string>()(all));
}

std::vector<Path> Build::CodeOf(std::string_view step) const {
    const Path folder = m_repository / "tools/content";
    std::vector<Path> code = FilesBelow(folder);
    // The first part of the path decides: "Icons.cpp" belongs to the step Icons, and
    // "Music/Arranger.cpp" to Music.
    std::erase_if(code, [&](const Path& file) { return file.lexically_relative(folder).begin()->stem() != step; });
    return code;
}

Path Build::RecordFile() const {
    // Appends to the last name, so "out/package" has "out/package.records" beside it, where
    // RemoveStrays doesn't look.
    return Path(m_package) += ".records";
}

// One line a recipe: its name, its fingerprint and its files, between tabs.
void Build::LoadRecords() {
    for (const std::string& line : Engine::Split(Engine::Files::Read(RecordFile()).value_or(""), '\n')) {
        if (const std::vector<std::string> cells = Engine::Split(line, '\t'); cells.size() >= 2)
            m_previous[cells[0]] = {cells[1], {cells.begin() + 2, cells.end()}};
    }
    fs::remove(RecordFile());  // a build that is cut off leaves files that no record describes
}

void Build::SaveRecords() const {
    std::string text;
    for (const auto& [name, record] : m_current) {
        text += name + '\t' + record.Fingerprint;
        for (const std::string& file : record.Files)
            text += '\t' + file;
        text += '\n';
    }
    if (!Engine::Files::Write(RecordFile(), text))
        throw Failure("{}: cannot be written", RecordFile().string());
}

/// What a later stage made last time is spared until that stage has had its say.
void Build::RemoveStrays(Stage finished) const {
    std::set<Path> wanted;
    const auto keep = [&](const Record& record) {
        for (const std::string& file : record.Files)
            wanted.insert(m_package / file);
    };
    for (const auto& [name, record] : m_current)
        keep(record);
    // After Make, for instance, "Render/Icons/Looks" still keeps its pictures; otherwise they
    // would be gone before the Render stage could find them fresh.
    for (const auto& [name, record] : m_previous) {
        if (Engine::EnumFromName<Stage>(Engine::Split(name, '/').front()) > finished)
            keep(record);
    }
    for (const Path& file : FilesBelow(m_package)) {
        if (!wanted.contains(file))
            fs::remove(file);
    }
}

}  // namespace Content
