# The browser build: the game's libraries compiled to WebAssembly with emscripten, against the
# third-party libraries that scripts/web-deps.sh builds (CMAKE_PREFIX_PATH points there). No tests,
# no benchmarks, no designers' tools and no threads: the page runs everything on its one thread.
set(BB_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(BB_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(BB_SANITIZE OFF CACHE BOOL "" FORCE)
set(BB_FUZZ OFF CACHE BOOL "" FORCE)
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)

# The code reports broken content and records through exceptions, which must be caught here too.
add_compile_options(-fexceptions)
# Its standard library has coroutines only as <experimental/coroutine> (engine/core/CoroutineSupport.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# No thread library: the libraries that name Threads::Threads get nothing.
add_library(Threads::Threads INTERFACE IMPORTED)

# The libraries' static builds, under the names the desktop build links.
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes PNG with its built-in stb code; its package file asks for libpng regardless.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
foreach(target SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${target} AND TARGET ${target}-static)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES ${target}-static)
  endif()
endforeach()
