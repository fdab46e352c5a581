# What `cmake --install` puts under the prefix, and the Debian package made of it (`cpack -G DEB`).
# The game looks for its art in share/larkvane beside bin/, so both folders are fixed here.
set(LARKVANE_APP_ID org.larkvane.Larkvane)
set(LARKVANE_DESKTOP ${CMAKE_SOURCE_DIR}/assets/desktop)
set(LARKVANE_SHARE share/larkvane)

install(TARGETS larkvane RUNTIME DESTINATION bin)
install(FILES ${LARKVANE_ART_OUT}/manifest.json DESTINATION ${LARKVANE_SHARE})
install(DIRECTORY ${LARKVANE_ART_OUT}/symbols ${LARKVANE_ART_OUT}/pages DESTINATION ${LARKVANE_SHARE})
install(DIRECTORY ${LARKVANE_PACKED_ART}/1x ${LARKVANE_PACKED_ART}/2x DESTINATION ${LARKVANE_SHARE})

# The menu entry, the software-centre listing and the icons, drawn once as SVG and rendered to the
# sizes launchers ask for.
install(FILES ${LARKVANE_DESKTOP}/${LARKVANE_APP_ID}.desktop DESTINATION share/applications)
configure_file(${LARKVANE_DESKTOP}/${LARKVANE_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${LARKVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${LARKVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${LARKVANE_DESKTOP}/larkvane.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${LARKVANE_APP_ID}.svg)
set(larkvane_icons)
foreach(size 48 64 128 256 512)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${LARKVANE_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${LARKVANE_RSVG_CONVERT} --width ${size} --height ${size} --format png --output ${icon}.tmp
            ${LARKVANE_DESKTOP}/larkvane.svg
    COMMAND ${CMAKE_COMMAND} -E rename ${icon}.tmp ${icon}
    DEPENDS ${LARKVANE_DESKTOP}/larkvane.svg
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND larkvane_icons ${icon})
endforeach()
add_custom_target(larkvane_icons ALL DEPENDS ${larkvane_icons})

# Everything the install copies, for a build that skips the tests and benchmarks.
add_custom_target(larkvane_shipped)
add_dependencies(larkvane_shipped larkvane larkvane_walkthrough_pictures larkvane_packed_art larkvane_icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME larkvane)
set(CPACK_PACKAGE_VENDOR "The Larkvane developers")
set(CPACK_PACKAGE_CONTACT "The Larkvane developers <larkvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click room escape in an old locked house")
set(CPACK_PACKAGE_DESCRIPTION "Tap objects to look closer, pick up and combine what you find, crack the locks
and find your way out through the front door. Every clue is in the pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES bin/larkvane)  # the debug symbols stay in the build tree
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/larkvane/)
# The libraries come from what the binary links; the fonts are read at their Debian paths.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-lato")
include(CPack)
