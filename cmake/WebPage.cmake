# The browser page: web/main.cpp linked into build-web/index.{html,js,wasm,data}. The art comes
# prepared (1x only, squeezed) from web/stage-art.sh, and the data holds only what the first
# screens need (web/split-art.sh; the rest arrives after the first frame); the fonts, cut to Latin
# by web/stage-fonts.sh, are preloaded at the paths the game opens them from on Debian.
set(LARKVANE_WEB_FIRST_ART ${CMAKE_SOURCE_DIR}/build-web/art-first CACHE PATH "The art the page preloads")
set(LARKVANE_WEB_FONTS ${CMAKE_SOURCE_DIR}/build-web/fonts CACHE PATH "The fonts the page preloads")
set(LARKVANE_WEB_OUT ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "Where the page is written")
option(LARKVANE_WEB_TESTING "Expose the developer state and the game clock to the browser test" OFF)

add_executable(larkvane_web web/main.cpp)
target_link_libraries(larkvane_web PRIVATE ${LARKVANE_GAME_LAYERS}
  SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2::SDL2)
set_target_properties(larkvane_web PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${LARKVANE_WEB_OUT})

set(exported _main _lv_page_hidden _lv_page_shown _lv_wake _lv_back _lv_stop _lv_art_arrived
  _lv_picture_pixels _lv_picture_ready _lv_picture_failed _malloc _free)
if(LARKVANE_WEB_TESTING)
  target_compile_definitions(larkvane_web PRIVATE LARKVANE_WEB_TESTING)
  list(APPEND exported _lv_state _lv_advance)
endif()
list(JOIN exported "," exported)

set(fonts /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf /usr/share/fonts/truetype/lato/Lato-Regular.ttf)
set(preload "SHELL:--preload-file ${LARKVANE_WEB_FIRST_ART}@/art")
foreach(font IN LISTS fonts)
  get_filename_component(name ${font} NAME)
  list(APPEND preload "SHELL:--preload-file ${LARKVANE_WEB_FONTS}/${name}@${font}")
endforeach()

target_link_options(larkvane_web PRIVATE
  ${preload}
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  -sMINIFY_HTML=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=${exported}
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
  # SDL's audio and timers call these JavaScript helpers; a file keeps their "$" from the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json)
# The data package is written at link time: a changed picture or font must link the page again.
file(GLOB_RECURSE packaged CONFIGURE_DEPENDS ${LARKVANE_WEB_FIRST_ART}/* ${LARKVANE_WEB_FONTS}/*)
set_property(TARGET larkvane_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html ${packaged})
