find_package(PkgConfig REQUIRED)

# Only the include folders of a library reach the compiler, so that one precompiled header fits every target.
function(add_libraries name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

add_libraries(EngineLibraries
    sdl2 SDL2_image glesv2 bullet freetype2 raqm sndfile libmpg123 kissfft-float
    sqlite3 nettle yaml-cpp fmt)
target_link_libraries(EngineLibraries INTERFACE meshoptimizer)  # it has no pkg-config file
# The game loads libcurl when it first goes online, and takes only its declarations here.
pkg_check_modules(curl REQUIRED libcurl)
target_include_directories(EngineLibraries SYSTEM INTERFACE ${curl_INCLUDE_DIRS})
add_libraries(ContentLibraries librsvg-2.0 cairo fluidsynth)
