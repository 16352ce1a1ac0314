if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Longlocks needs clang 16 or later (g++ 12 miscompiles its coroutines). Run ./play or ./check.")
endif()

option(LONGLOCKS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(LONGLOCKS_FUZZ "Build the readers' fuzz targets for libFuzzer, under the sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-O2 -gline-tables-only -gdwarf-4 -fno-math-errno -pthread
                    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL FMT_SHARED _REENTRANT
                        LONGLOCKS_VERSION="${PROJECT_VERSION}")
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

if(LONGLOCKS_SANITIZE OR LONGLOCKS_FUZZ)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # A vector's capacity beyond its size is no guard for the address sanitizer: have the library check each index.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(LONGLOCKS_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # What ccache needs to see through a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
