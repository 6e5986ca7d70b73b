# `cmake --install build [--prefix DIR]`: the game, its assets, a desktop entry and its icon in the
# usual places. The installed game finds its assets from where it is (PREFIX/bin/tinyday reads
# PREFIX/share/tinyday/assets); scripts/play.sh stays the quick way to play from a checkout.
include(GNUInstallDirs)
install(TARGETS tinyday RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(TD_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/tinyday/assets)
# The recipes the sounds are made from and the art notes stay in the checkout.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TD_INSTALL_ASSETS}
        PATTERN audio-src EXCLUDE PATTERN "*.md" EXCLUDE)
# What the build makes into its assets: the twemoji objects.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/emoji/ DESTINATION ${TD_INSTALL_ASSETS}/emoji)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/install/tinyday.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/web/icons/tinyday.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/web/icons/tinyday-256.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME tinyday.png)
