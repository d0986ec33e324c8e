# The web build's libraries from outside, compiled for WebAssembly into prefixes of the build
# tree (Emscripten's ports need the network): NLopt by scripts/web_nlopt.sh, FreeType by
# scripts/web_freetype.sh. Each is an imported target; a missing one fails only what links it.
set(HOLDEQ_NLOPT_PREFIX ${CMAKE_BINARY_DIR}/deps/nlopt CACHE PATH "NLopt built for WebAssembly")
set(HOLDEQ_FREETYPE_PREFIX ${CMAKE_BINARY_DIR}/deps/freetype CACHE PATH "FreeType built for WebAssembly")

add_library(holdeq_web_nlopt STATIC IMPORTED)
set_target_properties(holdeq_web_nlopt PROPERTIES
                      IMPORTED_LOCATION ${HOLDEQ_NLOPT_PREFIX}/lib/libnlopt.a
                      INTERFACE_INCLUDE_DIRECTORIES ${HOLDEQ_NLOPT_PREFIX}/include)
add_library(holdeq_web_freetype STATIC IMPORTED)
set_target_properties(holdeq_web_freetype PROPERTIES
                      IMPORTED_LOCATION ${HOLDEQ_FREETYPE_PREFIX}/lib/libfreetype.a
                      INTERFACE_INCLUDE_DIRECTORIES ${HOLDEQ_FREETYPE_PREFIX}/include/freetype2)
# An imported target's include folder must exist when the build system is generated.
file(MAKE_DIRECTORY ${HOLDEQ_NLOPT_PREFIX}/include ${HOLDEQ_FREETYPE_PREFIX}/include/freetype2)

# The engines report faults by exceptions: WebAssembly's own (Chromium and node have them), far
# cheaper than Emscripten's emulation. Clang's -Wconversion also warns of sign changes, which
# GCC's, the desktop's, leaves to -Wsign-conversion.
add_compile_options(-fwasm-exceptions -Wno-sign-conversion)
add_link_options(-fwasm-exceptions)
# printf's %Le of the C library (Emscripten leaves long double out of printf by default).
add_link_options(-sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1)
