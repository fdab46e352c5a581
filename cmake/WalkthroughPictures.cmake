# The walkthrough page's pictures are taken by the game itself, headless, so they always show the
# house as it is built. They are taken in walkthrough-shots/ and squeezed into art/pages/walkthrough/,
# beside the page.
set(LARKVANE_WALK_SHOTS ${CMAKE_BINARY_DIR}/walkthrough-shots)
set(LARKVANE_WALK_DIR ${LARKVANE_ART_OUT}/pages/walkthrough)
# The house's close-ups, then the road to the front door, the cabinets and the rooms' other puzzles
# played through, and the steps of the whole game in the page's order; each run starts afresh.
set(LARKVANE_WALK_SCRIPTS ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough_pictures.script
    ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough_pictures_road.script
    ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough_pictures_cabinets.script
    ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough_pictures_rooms.script
    ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough_pictures_steps.script)
set(LARKVANE_WALK_SAVES ${CMAKE_BINARY_DIR}/walkthrough-saves)
set(LARKVANE_WALK_STAMP ${CMAKE_BINARY_DIR}/walkthrough-pictures.stamp)
set(walk_commands
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${LARKVANE_WALK_SHOTS} ${LARKVANE_WALK_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LARKVANE_WALK_SHOTS})
foreach(script IN LISTS LARKVANE_WALK_SCRIPTS)
  list(APPEND walk_commands
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${LARKVANE_WALK_SAVES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LARKVANE_WALK_SAVES}
    COMMAND ${CMAKE_COMMAND} -E chdir ${LARKVANE_WALK_SHOTS}
            ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:larkvane> --headless --script ${script} --save-dir ${LARKVANE_WALK_SAVES})
endforeach()
add_custom_command(OUTPUT ${LARKVANE_WALK_STAMP}
  ${walk_commands}
  COMMAND ${LARKVANE_SQUEEZE} page ${LARKVANE_SQUEEZE_CACHE} ${LARKVANE_WALK_DIR} ${LARKVANE_WALK_SHOTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${LARKVANE_WALK_STAMP}
  DEPENDS larkvane ${LARKVANE_WALK_SCRIPTS} ${LARKVANE_ART_OUTPUTS} ${LARKVANE_SQUEEZE}
  COMMENT "Taking the walkthrough page's pictures"
  VERBATIM)
add_custom_target(larkvane_walkthrough_pictures ALL DEPENDS ${LARKVANE_WALK_STAMP})
