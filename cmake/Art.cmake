# The art pipeline: SVG pictures become 1x and 2x PNGs, and the checker validates every picture
# and symbol before writing the manifest the game reads. Target: larkvane_art.

find_program(LARKVANE_RSVG_CONVERT rsvg-convert)
if(NOT LARKVANE_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert was not found; it renders the game's SVG art. "
                      "Install the Debian package librsvg2-bin (tools/install-deps.sh does).")
endif()

# The checker runs in the middle of the build, with no display or sound: it writes its files
# through the platform's atomic file and never starts SDL. As-needed linking keeps the SDL
# libraries the platform layer brings along out of its run-time dependencies.
add_executable(larkvane_artcheck tools/art_check.cpp)
target_link_libraries(larkvane_artcheck PRIVATE lv_platform lv_engine)
target_link_options(larkvane_artcheck PRIVATE LINKER:--as-needed)

set(LARKVANE_ART_SOURCE ${CMAKE_SOURCE_DIR}/assets/art)
set(LARKVANE_ART_OUT ${CMAKE_BINARY_DIR}/art)
file(GLOB LARKVANE_ART_PICTURES CONFIGURE_DEPENDS ${LARKVANE_ART_SOURCE}/pictures/*.svg)
file(GLOB LARKVANE_ART_SYMBOLS CONFIGURE_DEPENDS ${LARKVANE_ART_SOURCE}/symbols/*.json)
set(LARKVANE_ART_OUTPUTS)

# One command per picture and density, so renders run in parallel and only edited pictures redo.
# rsvg-convert writes a .tmp that is renamed, so an interrupted render never looks finished.
foreach(svg IN LISTS LARKVANE_ART_PICTURES)
  get_filename_component(name ${svg} NAME_WLE)
  foreach(density 1 2)
    set(png ${LARKVANE_ART_OUT}/${density}x/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LARKVANE_ART_OUT}/${density}x
      COMMAND ${LARKVANE_RSVG_CONVERT} --zoom ${density} --format png --output ${png}.tmp ${svg}
      COMMAND ${CMAKE_COMMAND} -E rename ${png}.tmp ${png}
      DEPENDS ${svg}
      COMMENT "Rendering ${name}.svg at ${density}x"
      VERBATIM)
    list(APPEND LARKVANE_ART_OUTPUTS ${png})
  endforeach()
endforeach()

set(LARKVANE_ART_COPIED_SYMBOLS)
foreach(json IN LISTS LARKVANE_ART_SYMBOLS)
  get_filename_component(file ${json} NAME)
  list(APPEND LARKVANE_ART_COPIED_SYMBOLS ${LARKVANE_ART_OUT}/symbols/${file})
endforeach()
add_custom_command(OUTPUT ${LARKVANE_ART_OUT}/manifest.json ${LARKVANE_ART_COPIED_SYMBOLS}
  COMMAND larkvane_artcheck ${LARKVANE_ART_SOURCE} ${LARKVANE_ART_OUT}
  DEPENDS larkvane_artcheck ${LARKVANE_ART_PICTURES} ${LARKVANE_ART_SYMBOLS}
  COMMENT "Checking art and writing art/manifest.json"
  VERBATIM)
list(APPEND LARKVANE_ART_OUTPUTS ${LARKVANE_ART_OUT}/manifest.json ${LARKVANE_ART_COPIED_SYMBOLS})

# Pages and config are plain data the game reads next to the art.
foreach(dir pages config)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/${dir}
       ${CMAKE_SOURCE_DIR}/assets/${dir}/*)
  foreach(file IN LISTS files)
    set(out ${LARKVANE_ART_OUT}/${dir}/${file})
    get_filename_component(outDir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outDir}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${dir}/${file} ${out}
      DEPENDS ${CMAKE_SOURCE_DIR}/assets/${dir}/${file}
      COMMENT "Copying assets/${dir}/${file}"
      VERBATIM)
    list(APPEND LARKVANE_ART_OUTPUTS ${out})
  endforeach()
endforeach()

add_custom_target(larkvane_art DEPENDS ${LARKVANE_ART_OUTPUTS})
