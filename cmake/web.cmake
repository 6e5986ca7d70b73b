# The browser build: emcmake cmake with the libraries of scripts/web/prefix.sh on the find path
# (scripts/web.sh does all of it). The game's sources are the desktop's; only the backend differs.

# C++ exceptions as WebAssembly's own (scene files that do not parse are reported, not fatal);
# libc++ 13 has its coroutines under <experimental/>, which our <coroutine> brings into std.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/backend/web/include)
set(TD_BUILD_TESTS OFF CACHE BOOL "" FORCE)  # the tests run on the desktop build

# Called once the game's executable exists.
function(td_web_link target)
  # SDL's audio reaches these through dynCall and the page's first touch; nothing else names them.
  set(funcs ${CMAKE_BINARY_DIR}/web-library-funcs.json)
  file(WRITE ${funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -fwasm-exceptions
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    "-sEXPORTED_FUNCTIONS=[\"_main\",\"_td_state\",\"_td_run\",\"_td_where\",\"_td_http_done\",\"_malloc\",\"_free\"]"
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\",\"UTF8ToString\",\"addRunDependency\",\"removeRunDependency\"]")
endfunction()
