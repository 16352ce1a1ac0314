// Feeds every file below a folder to a fuzz target, once each, so that an input that broke it stays mended.
//   fuzz-seeds TARGET FOLDER

#include "Fuzz/Fuzz.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    const auto target = argc == 3 ? Fuzz::Targets().find(argv[1]) : Fuzz::Targets().end();
    if (target == Fuzz::Targets().end()) {
        std::cerr << "Usage: fuzz-seeds TARGET FOLDER, with a target of:";
        for (const auto& [name, function] : Fuzz::Targets())
            std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }

    int replayed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[2])) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        target->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    std::cout << "Replayed " << replayed << " seeds\n";
    return replayed > 0 ? 0 : 1;
}
