# Squeezing for shipping: the rendered PNGs become WebP files through tools/squeeze.sh and its
# cache, keyed by content and shared by every build tree (the debug, sanitizer and benchmark trees
# render the same pictures). Target: larkvane_packed_art, the game's pictures as installed.

find_program(LARKVANE_CWEBP cwebp)
if(NOT LARKVANE_CWEBP)
  message(FATAL_ERROR "cwebp was not found; it squeezes the pictures that ship. "
                      "Install the Debian package webp (tools/install-deps.sh does).")
endif()
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(larkvane_user_cache "$ENV{XDG_CACHE_HOME}")
else()
  set(larkvane_user_cache "$ENV{HOME}/.cache")
endif()
set(LARKVANE_SQUEEZE_CACHE "${larkvane_user_cache}/larkvane/squeeze" CACHE PATH
    "Squeezed pictures by content, shared by build trees")
set(LARKVANE_SQUEEZE ${CMAKE_SOURCE_DIR}/tools/squeeze.sh)
set(LARKVANE_PACKED_ART ${CMAKE_BINARY_DIR}/art-packed)

# One command per rendered picture, beside its render, so only a changed picture is redone.
set(larkvane_packed)
foreach(png IN LISTS LARKVANE_ART_OUTPUTS)
  if(NOT png MATCHES "/([12]x)/([^/]+)\\.png$")
    continue()
  endif()
  set(density ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(kind ${density})
  if(density STREQUAL "1x" AND name MATCHES "^view[0-9]+_bg$")
    set(kind 1x-walls)  # the wallpaper's faint stripes need a higher quality at 1x
  endif()
  set(webp ${LARKVANE_PACKED_ART}/${density}/${name}.webp)
  add_custom_command(OUTPUT ${webp}
    COMMAND ${LARKVANE_SQUEEZE} ${kind} ${LARKVANE_SQUEEZE_CACHE} ${LARKVANE_PACKED_ART}/${density} ${png}
    DEPENDS ${png} ${LARKVANE_SQUEEZE}
    COMMENT "Squeezing ${density}/${name}"
    VERBATIM)
  list(APPEND larkvane_packed ${webp})
endforeach()
add_custom_target(larkvane_packed_art ALL DEPENDS ${larkvane_packed})
# The squeeze reads the renders larkvane_art makes: without this order both targets would run the
# same render at once in a parallel build.
add_dependencies(larkvane_packed_art larkvane_art)
