# cmake -DBUILD=DIR -P install_test.cmake
# The prefix lies outside the build and the checkout, so the game cannot find the build's assets
# by walking up from the installed binary.
cmake_minimum_required(VERSION 3.25)
string(MD5 tag "${BUILD}")
set(tmp $ENV{TMPDIR})
if(NOT tmp)
  set(tmp /tmp)
endif()
set(PREFIX ${tmp}/tinyday-install-test-${tag})
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

foreach(f bin/tinyday share/applications/tinyday.desktop share/icons/hicolor/scalable/apps/tinyday.svg
          share/icons/hicolor/256x256/apps/tinyday.png share/tinyday/assets/scenes/index.json
          share/tinyday/assets/fonts/Andika-Regular.ttf share/tinyday/assets/emoji
          share/tinyday/assets/audio/kinds.tsv)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/share/tinyday/assets/audio-src)
  message(FATAL_ERROR "the sound recipes were installed with the game")
endif()
file(STRINGS ${PREFIX}/share/applications/tinyday.desktop entry)
if(NOT "Exec=tinyday" IN_LIST entry OR NOT "Icon=tinyday" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not start tinyday with its icon: ${entry}")
endif()

# Started from the root folder, far from the checkout and the build: the assets must come from
# the install itself.
set(run ${PREFIX}/run)
file(MAKE_DIRECTORY ${run})
execute_process(COMMAND ${PREFIX}/bin/tinyday --headless --data-dir ${run}/data --dump-state ${run}/state.json
                        --screenshot ${run}/menu.png
                WORKING_DIRECTORY / RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game did not run (${code}): ${out}${err}")
endif()
file(READ ${run}/state.json state)
string(JSON scene GET "${state}" scene)
if(NOT scene STREQUAL "1.MainScene")
  message(FATAL_ERROR "the installed game started on \"${scene}\", not the menu")
endif()
if(NOT EXISTS ${run}/menu.png)
  message(FATAL_ERROR "the installed game drew no picture")
endif()
if(err MATCHES "error")
  message(FATAL_ERROR "the installed game reported errors: ${err}")
endif()

file(REMOVE_RECURSE ${PREFIX})
