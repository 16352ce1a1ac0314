// Records every quiet take of every group from its seeds, finds their onsets as a player's import would, and prints
// how well they match the notes: a table a row per group, or one JSON object. Recordings are kept in the folder, so
// that a second run only finds the onsets again.
//   quiet FOLDER [--unseen] [--aubio] [--group SUBSTRING] [--json] [--jobs N]
//     --unseen   the seeds that no tuning sees, in place of the tuning seeds
//     --aubio    aubio's default onset detector beside ours, on the same files
//     --group    only the groups whose names hold the text
//     --jobs     takes recorded and heard at once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "content/Music/QuietTakes.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <span>
#include <thread>

using Engine::Json;

namespace {

// How far an onset may lie from a note when aubio's are compared. Our own go through Judge, which
// is not given this value.
constexpr double kTolerance = 0.05;  // seconds

struct Options {
    std::filesystem::path Folder;
    bool Unseen = false, Aubio = false, AsJson = false;
    std::string Group;
    int Jobs = 6;
};

// Takes flags in any order and exactly one bare word, the folder. A second bare word or an unknown
// flag ends in the usage text.
Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // Moves the shared index on to the flag's value, so the loop then continues after it. In
        // "--jobs 4 out" the next argument read is "out". A flag at the very end has no value and
        // throws.
        const auto value = [&] {
            if (++index == arguments.size())
                throw Engine::Failure("{} wants a value", argument);
            return std::string(arguments[index]);
        };
        if (argument == "--unseen")
            options.Unseen = true;
        else if (argument == "--aubio")
            options.Aubio = true;
        else if (argument == "--json")
            options.AsJson = true;
        else if (argument == "--group")
            options.Group = value();
        else if (argument == "--jobs")
            options.Jobs = std::max(1, std::stoi(value()));
        else if (options.Folder.empty() && !argument.starts_with("--"))
            options.Folder = argument;
        else
            throw Engine::Failure("usage: quiet FOLDER [--unseen] [--aubio] [--group SUBSTRING] [--json] [--jobs N]");
    }
    if (options.Folder.empty())
        throw Engine::Failure("usage: quiet FOLDER [--unseen] [--aubio] [--group SUBSTRING] [--json] [--jobs N]");
    return options;
}

/// Names the take by all that it is made from, so that a recording on disk is made again when any of it changes.
std::string KeyOf(const Content::QuietTake& take) {
    // The edition comes first, so that changing it renames every recording and has all of them
    // made anew. A field added to the take must be added here too, or takes that differ only in it
    // would share one file.
    const std::string fields =
        fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", Content::kQuietTakesEdition,
                    take.Seed, take.Program, take.Seconds, take.Held.first, take.Held.second, take.Apart.first,
                    take.Apart.second, static_cast<int>(take.Notes), take.PedalDown, take.Vibrato, take.Tremolo,
                    static_cast<int>(take.Space), static_cast<int>(take.Noise), take.NoiseBelow, take.NoiseBreak,
                    take.FadesOut, take.Gain, take.Channels, take.SampleRate);
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    // The multiplication is meant to wrap at 64 bits, which unsigned arithmetic guarantees. The
    // cast keeps a char above 127 from being sign-extended and flipping the upper bits.
    for (const char letter : fields)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
    // Padded to 16 digits, so all names have the same length.
    return fmt::format("{:016x}", hash);
}

// The form that Recorded reads back: note times as plain numbers and each stretch as a pair, such
// as [1.5,2.25]. Change both together.
Json TruthOf(const Content::QuietRecording& recording) {
    Json::Array notes(recording.NoteTimes.begin(), recording.NoteTimes.end()), alone;
    for (const auto& [from, until] : recording.FloorAlone)
        alone.push_back(Json::Array{from, until});
    return Json::Object{{"notes", std::move(notes)}, {"floor_alone", std::move(alone)}};
}

/// The take's truth, with no samples, and its file: recorded now unless it was before.
std::pair<Content::QuietRecording, std::filesystem::path> Recorded(const Content::QuietTake& take,
                                                                   const std::filesystem::path& folder) {
    const std::filesystem::path sound = folder / (KeyOf(take) + ".wav"), truth = folder / (KeyOf(take) + ".json");
    Content::QuietRecording recording;
    // Both files must be there. The truth is put in place last, so finding it means that the sound
    // was finished before it.
    if (std::ifstream kept(truth); kept && std::filesystem::exists(sound)) {
        const std::optional<Json> read = Json::Parse(std::string(std::istreambuf_iterator<char>(kept), {}));
        // A truth file that does not parse, or has no notes array, is ignored, and the take is
        // recorded again over it.
        if (read && (*read)["notes"].IsArray()) {
            for (const Json& note : (*read)["notes"].Items())
                recording.NoteTimes.push_back(note.AsDouble());
            for (const Json& stretch : (*read)["floor_alone"].Items())
                recording.FloorAlone.emplace_back(stretch.Items()[0].AsDouble(), stretch.Items()[1].AsDouble());
            return {std::move(recording), sound};
        }
    }
    // Nothing usable was kept. Each file is written under a temporary name and then renamed, so an
    // interrupted run leaves at most a ".part" file, which the check above does not look for.
    recording = Content::RecordQuietTake(take);
    Content::WriteRecording(recording, folder / (KeyOf(take) + ".part.wav"));
    std::filesystem::rename(folder / (KeyOf(take) + ".part.wav"), sound);
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the rename.
    std::ofstream(folder / (KeyOf(take) + ".part.json")) << TruthOf(recording).Dump();
    std::filesystem::rename(folder / (KeyOf(take) + ".part.json"), truth);
    // Makes a fresh recording look like one read from disk, and frees the memory: the result list
    // covers all takes, while the sound can be read back from its file.
    recording.Samples.clear();
    return {std::move(recording), sound};
}

/// The onset times, one a line, that aubio's command prints with its default settings.
std::vector<double> AubioOnsets(const std::filesystem::path& file) {
    // Error output is thrown away, so that only the onset times reach the reader below.
    const std::string command = fmt::format("aubioonset -i '{}' 2>/dev/null", file.string());
    // The pointer's deleter is pclose, which closes the pipe and waits for the child on every way
    // out of the function.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> child(popen(command.c_str(), "r"), pclose);
    if (!child)
        throw Engine::Failure("cannot run {}", command);
    std::vector<double> onsets;
    // Stops at the end of the output or at the first thing that is not a number.
    for (double onset = 0; std::fscanf(child.get(), "%lf", &onset) == 1;)
        onsets.push_back(onset);
    return onsets;
}

// The results for one take. Aubio keeps its default value when the comparison was not asked for.
struct Heard {
    Content::QuietVerdict Ours;
    Content::Agreement Aubio;
};

// Runs on a worker thread for one take, from recording to verdict.
Heard Hear(const Content::QuietTake& take, const std::filesystem::path& folder, bool aubio) {
    const auto [recording, file] = Recorded(take, folder);
    // The sound is read back from the file even when it was recorded a moment ago, so that a first
    // run and a repeated one hear exactly the same data, and aubio the same file.
    const auto clip = Engine::AudioClip::FromFile(file);
    // A file that gives no clip is judged as if no onset had been heard, so it shows up in the
    // figures.
    Heard heard{.Ours = Content::Judge(take, recording, clip ? Engine::DetectOnsets(*clip) : std::vector<double>())};
    if (aubio)
        heard.Aubio = Content::Compare(recording.NoteTimes, AubioOnsets(file), kTolerance);
    return heard;
}

// A group with LeastF 0.9 and MostExtra 0.1 reads "F>=0.9 extra<=0.1". A least F of 0 sets no
// lower bound and reads "no flood", and a MostExtra of 1 or more is not shown.
std::string TargetText(const Content::QuietTarget& target) {
    std::string text = target.LeastF > 0 ? fmt::format("F>={}", target.LeastF) : "no flood";
    if (target.MostExtra < 1)
        text += fmt::format(" extra<={}", target.MostExtra);
    return text;
}

/// What the seeds of one group gave.
struct Row {
    std::string Name, Target;
    // WorstF starts at 1 and Extra at 0 because they are narrowed by a minimum and a maximum,
    // while the others are sums that start at 0.
    double Notes = 0, Found = 0, MeanF = 0, WorstF = 1, Extra = 0, AubioF = 0;
    int InFloorAlone = 0;
    bool Holds = true;
};

// Folds the verdicts of one group into a row. Notes, Found and both F values are means, WorstF and
// Extra come from the worst seed, InFloorAlone is a total, and the group holds only if each of its
// seeds does.
Row Summed(const Content::QuietGroup& group, std::span<const Heard> seeds) {
    Row row{.Name = group.Name, .Target = TargetText(Content::TargetFor(group.Take))};
    for (const Heard& heard : seeds) {
        // Adding shares gives the mean without a second pass. For four seeds with F 0.7, 0.8, 0.9
        // and 1, each counts 0.25: the mean is 0.85 and the worst 0.7.
        const double share = 1.0 / static_cast<double>(seeds.size());
        row.Notes += heard.Ours.Notes * share;
        row.Found += heard.Ours.Found * share;
        row.MeanF += heard.Ours.Agreed.F * share;
        row.AubioF += heard.Aubio.F * share;
        row.WorstF = std::min(row.WorstF, heard.Ours.Agreed.F);
        row.Extra = std::max(row.Extra, heard.Ours.Agreed.Extra);
        row.InFloorAlone += heard.Ours.InFloorAlone;
        row.Holds = row.Holds && heard.Ours.Holds;
    }
    return row;
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = ReadOptions(std::span(argv + 1, argc - 1));
    // Done before any worker starts, since they all write here. A folder that exists already is
    // kept with its recordings.
    std::filesystem::create_directories(options.Folder);
    std::vector<Content::QuietGroup> groups = Content::QuietGroups();
    // Without --group the text is empty and is found in every name, so all groups stay.
    std::erase_if(
        groups, [&](const Content::QuietGroup& group) { return group.Name.find(options.Group) == std::string::npos; });
    const std::span<const unsigned> seeds = options.Unseen ? std::span<const unsigned>(Content::kUnseenSeeds)
                                                           : std::span<const unsigned>(Content::kTuningSeeds);

    // One slot for each pair of group and seed, with a group's seeds next to each other. The
    // vector is not resized while the workers run and each slot is written by one of them, so the
    // results need no lock.
    std::vector<Heard> heard(groups.size() * seeds.size());
    // The counter, the failure and its lock are declared before the workers, so that they outlive
    // the threads that refer to them.
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failing;
    {
        std::vector<std::jthread> workers;
        for (int job = 0; job < options.Jobs; ++job) {
            workers.emplace_back([&] {
                // Workers draw the next index until none are left, so a slow take does not hold up
                // the others. The atomic increment hands out each index once.
                for (size_t index; (index = next++) < heard.size();) {
                    try {
                        // A copy, because several workers may use the same group at once with
                        // different seeds. With three seeds, index 7 is group 2 and seed 1, both
                        // counted from 0.
                        Content::QuietTake take = groups[index / seeds.size()].Take;
                        take.Seed = seeds[index % seeds.size()];
                        heard[index] = Hear(take, options.Folder, options.Aubio);
                    } catch (...) {
                        // An exception that left the thread's function would end the whole
                        // process, so it is kept for the main thread. The worker goes on with the
                        // remaining takes, and if several fail, the last one stored is reported.
                        const std::scoped_lock lock(failing);
                        failure = std::current_exception();
                    }
                }
            });
        }
    }
    // The block above joins its threads as it ends, so all takes are done and the failure can be
    // read without the lock.
    if (failure)
        std::rethrow_exception(failure);

    std::vector<Row> rows;
    // Cuts out the group's own stretch of results, in the layout that the workers filled.
    for (size_t group = 0; group < groups.size(); ++group)
        rows.push_back(Summed(groups[group], std::span(heard).subspan(group * seeds.size(), seeds.size())));
    // With no rows this is the end iterator, so each use below first checks that there are rows.
    const auto worst = std::ranges::min_element(rows, {}, &Row::MeanF);
    const auto aubioWorst = std::ranges::min_element(rows, {}, &Row::AubioF);
    const auto holding = std::ranges::count_if(rows, &Row::Holds);
    // Groups where aubio's mean F beats ours; a tie does not count. Without --aubio its figures
    // stay at 0, so the count does too.
    const auto behind = std::ranges::count_if(rows, [](const Row& row) { return row.MeanF < row.AubioF; });

    if (options.AsJson) {
        Json::Object figures;
        for (const Row& row : rows) {
            figures.emplace_back(row.Name, Json::Object{{"notes", row.Notes},
                                                        {"found", row.Found},
                                                        {"f", row.MeanF},
                                                        {"worst_f", row.WorstF},
                                                        {"extra", row.Extra},
                                                        {"in_floor_alone", row.InFloorAlone},
                                                        {"holds", row.Holds},
                                                        {"aubio_f", row.AubioF}});
        }
        // Here "worst_f" is the lowest group mean, whereas inside a group it is the F of that
        // group's worst seed.
        fmt::print("{}\n", Json(Json::Object{{"groups", std::move(figures)},
                                             {"worst_f", rows.empty() ? 0 : worst->MeanF},
                                             {"aubio_worst_f", rows.empty() ? 0 : aubioWorst->AubioF},
                                             {"behind", behind},
                                             {"holding", holding},
                                             {"count", std::ssize(rows)}})
                               .Dump());
        // Groups that miss their target do not change the exit code in either form of output; a
        // caller reads "holding" against "count".
        return EXIT_SUCCESS;
    }
    // The widths match those of the rows below and must change with them.
    fmt::print("{:<100} {:>5} {:>6} {:>5} {:>5} {:>5} {:>5}  {:<18} {:<5} {:>5}\n", "group", "notes", "found", "F",
               "worst", "extra", "floor", "target", "holds", "aubio");
    for (const Row& row : rows) {
        fmt::print("{:<100} {:5.1f} {:6.1f} {:5.2f} {:5.2f} {:5.2f} {:5}  {:<18} {:<5} {:>5}\n", row.Name, row.Notes,
                   row.Found, row.MeanF, row.WorstF, row.Extra, row.InFloorAlone, row.Target, row.Holds ? "yes" : "NO",
                   options.Aubio ? fmt::format("{:.2f}", row.AubioF) : "");
    }
    // A --group text that matches nothing leaves only the heading, because there is no worst group
    // to name.
    if (!rows.empty()) {
        fmt::print("{} of {} groups hold, on seeds {}; the worst group's F {:.2f} ({}){}\n", holding, rows.size(),
                   fmt::join(seeds, ", "), worst->MeanF, worst->Name,
                   options.Aubio
                       ? fmt::format("; aubio's worst {:.2f}, ahead of ours on {}", aubioWorst->AubioF, behind)
                       : "");
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "quiet: {}\n", failure.what());
    return EXIT_FAILURE;
}
