# The program looks for its design database in its own folder, so both go under lib/ and bin/ gets a link.

include(GNUInstallDirs)
set(program_folder lib/velmora)

install(TARGETS velmora RUNTIME DESTINATION ${program_folder})
install(FILES "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/vlpro.db" DESTINATION ${program_folder})

file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/install")
file(CREATE_LINK ../${program_folder}/velmora "${PROJECT_BINARY_DIR}/install/velmora" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/install/velmora" DESTINATION bin)

install(FILES resources/desktop/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
