/*
 * Builds the content package from two folders given as arguments, and turns a thrown failure into
 * a message and exit code.
 */
#include "content/ContentBuild.h"

int main(int argc, char** argv) try {
    if (argc != 3)
        throw Engine::Failure("usage: build-content REPOSITORY PACKAGE_FOLDER");
    return Content::Build(argv[1], argv[2]).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return EXIT_FAILURE;
}
