# Delivery as a Linux desktop program. `cmake --install` (prefix /usr/local unless told otherwise) puts the
# two programs in bin/, the shipped Default.ovs in share/orvalo/ (where an installed Orvalo reads it, and by
# which it knows itself installed), the desktop entry, the program icon in the hicolor theme and the man
# pages, the user unit that restores the last desk at login, the AppStream metainfo by which software centres
# list Orvalo, and the copyright file.

install(FILES resources/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvalo)

# The man pages and the metainfo name the version that project() gives.
foreach(page orvalo.1 orvalo-card.1)
  configure_file(resources/man/${page}.in ${CMAKE_CURRENT_BINARY_DIR}/man/${page} @ONLY)
endforeach()
configure_file(resources/org.example.orvalo.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/org.example.orvalo.metainfo.xml
               @ONLY)

if(TARGET orvalo-card)
  install(TARGETS orvalo-card RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/orvalo-card.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(TARGET orvalo)
  install(TARGETS orvalo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The web remote's server, loaded only when the remote is turned on: a private module, in a folder of its
  # own that the dynamic linker's cache never needs to know (so the package has no ldconfig scripts).
  install(TARGETS orvalo-remote LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvalo/modules)
  install(FILES resources/Default.ovs DESTINATION ${CMAKE_INSTALL_DATADIR}/orvalo)
  install(FILES resources/orvalo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.example.orvalo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/orvalo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The unit starts the installed program by its full path, which only the install knows: `--prefix` may
  # choose another prefix than the configured one. It is written straight into the install (DESTDIR
  # included), so that installs into several prefixes at once never share a file. User units live in
  # lib/systemd/user of the prefix.
  install(CODE "
    set(ORVALO_INSTALLED_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    cmake_path(ABSOLUTE_PATH ORVALO_INSTALLED_BINDIR BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    set(restore_unit \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/user/orvalo-restore.service\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${restore_unit}\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/resources/orvalo-restore.service.in\"
                   \"\$ENV{DESTDIR}\${restore_unit}\" @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${restore_unit}\")")

  # The theme's fixed sizes are rendered at build time from the program's own drawings, by the renderer
  # that draws the icon in the window (Qt's SVG image plugin): the pixel-grid drawing for 16, the full one
  # above.
  add_executable(render_icon tools/render_icon.cpp)
  target_link_libraries(render_icon PRIVATE Qt6::Gui)
  set(theme_icons)
  foreach(size 16 32 48)
    if(size LESS_EQUAL 24)
      set(drawing ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/orvalo-small.svg)
    else()
      set(drawing ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/orvalo.svg)
    endif()
    set(folder ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/orvalo.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      # A build with the leak checker would fail on what Qt keeps until exit; the icon is what counts here.
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:render_icon> ${drawing} ${size} ${folder}/orvalo.png
      DEPENDS render_icon ${drawing}
      COMMENT "Rendering the ${size}x${size} program icon"
      VERBATIM)
    list(APPEND theme_icons ${folder}/orvalo.png)
    install(FILES ${folder}/orvalo.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(theme_icons ALL DEPENDS ${theme_icons})
  install(FILES resources/icons/orvalo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
