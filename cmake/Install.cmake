# The game looks for its assets in ../share/brothwynne from its own folder, so the prefix can be moved.
install(TARGETS brothwynne DESTINATION bin)
install(DIRECTORY ${BUILT_ASSETS} DESTINATION share/brothwynne)
install(FILES ${BUILT_ASSETS}/sprites/low/Ui/Icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME brothwynne.png)
install(FILES README.md docs/licences.md DESTINATION share/doc/brothwynne)

# The entry names the executable in full, and --prefix is not known until the installation runs.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
    set(program \"\${prefix}/bin/brothwynne\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/brothwynne.desktop\" \"${PROJECT_BINARY_DIR}\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/brothwynne.desktop DESTINATION share/applications)
