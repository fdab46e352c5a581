# The walkthrough page's pictures are taken by the game itself, headless, so they always show the
# house as it is built. They land in art/pages/walkthrough/, beside the page.
set(LARKVANE_WALK_DIR ${LARKVANE_ART_OUT}/pages/walkthrough)
set(LARKVANE_WALK_SCRIPT ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough_pictures.script)
set(LARKVANE_WALK_SAVES ${CMAKE_BINARY_DIR}/walkthrough-saves)
set(LARKVANE_WALK_STAMP ${CMAKE_BINARY_DIR}/walkthrough-pictures.stamp)
file(MAKE_DIRECTORY ${LARKVANE_WALK_DIR})
add_custom_command(OUTPUT ${LARKVANE_WALK_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${LARKVANE_WALK_SAVES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LARKVANE_WALK_SAVES}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:larkvane> --headless --script ${LARKVANE_WALK_SCRIPT} --save-dir ${LARKVANE_WALK_SAVES}
  COMMAND ${CMAKE_COMMAND} -E touch ${LARKVANE_WALK_STAMP}
  WORKING_DIRECTORY ${LARKVANE_WALK_DIR}
  DEPENDS larkvane ${LARKVANE_WALK_SCRIPT} ${LARKVANE_ART_OUTPUTS}
  COMMENT "Taking the walkthrough page's pictures"
  VERBATIM)
add_custom_target(larkvane_walkthrough_pictures ALL DEPENDS ${LARKVANE_WALK_STAMP})
