# The libraries of the browser build, under the names the desktop build gets from find_package.
# SDL and its companions come from web/build-deps.sh (static WebAssembly archives, linked by path:
# emscripten's own -lSDL2_* names would mean its downloading ports). The header-only JSON and
# command-line libraries are Debian's, reached through a folder of their own so the host's system
# headers stay out of the WebAssembly build.
set(LARKVANE_WEB_DEPS ${CMAKE_SOURCE_DIR}/build-web/deps/prefix CACHE PATH "SDL libraries built for the web")
if(NOT EXISTS ${LARKVANE_WEB_DEPS}/lib/libSDL2.a OR NOT EXISTS ${LARKVANE_WEB_DEPS}/lib/libpugixml.a
   OR NOT EXISTS ${LARKVANE_WEB_DEPS}/lib/libwebp.a)
  message(FATAL_ERROR "${LARKVANE_WEB_DEPS} has no SDL for the web; run web/build-deps.sh (make web does)")
endif()

function(larkvane_web_archive target archive)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${LARKVANE_WEB_DEPS}/lib/${archive}
    INTERFACE_INCLUDE_DIRECTORIES ${LARKVANE_WEB_DEPS}/include/SDL2
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
larkvane_web_archive(SDL2::SDL2 libSDL2.a)
larkvane_web_archive(larkvane_freetype libfreetype.a)
larkvane_web_archive(larkvane_webp libwebp.a)
larkvane_web_archive(SDL2_image::SDL2_image libSDL2_image.a larkvane_webp SDL2::SDL2)
larkvane_web_archive(SDL2_ttf::SDL2_ttf libSDL2_ttf.a larkvane_freetype SDL2::SDL2)
larkvane_web_archive(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
add_library(pugixml::pugixml STATIC IMPORTED GLOBAL)
set_target_properties(pugixml::pugixml PROPERTIES
  IMPORTED_LOCATION ${LARKVANE_WEB_DEPS}/lib/libpugixml.a
  INTERFACE_INCLUDE_DIRECTORIES ${LARKVANE_WEB_DEPS}/include)

set(headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${headers})
foreach(dir nlohmann CLI)
  if(NOT EXISTS ${headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${headers}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${headers})

# The game reports failures by exception (JSON parsing among them): WebAssembly's own exceptions,
# without a JavaScript wrapper around every call that might throw, are a tenth of the code smaller.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
