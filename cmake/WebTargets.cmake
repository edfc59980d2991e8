# The browser build's executables and tests.
#
# korvane-node.js: the korvane command line under node, on the real file system, so that its
# transcripts can be compared with the native binary's (build-web/korvane-node runs it).
# The engine, kits and game test executables run under node the same way.
# korvane.js + korvane.wasm + korvane.data: the page (web/index.html), the game's scenes,
# sounds and font packed into the data file.
# The renderer is linked in but never draws under node; its WebGL 2 calls (texture arrays)
# still need WebGL 2's library to resolve.
set(KORVANE_NODE_FLAGS -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sTOTAL_STACK=8MB
    -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)

add_executable(korvane-node app/main.cpp)
korvane_link_all(korvane-node)
target_link_options(korvane-node PRIVATE ${KORVANE_NODE_FLAGS})
# A launcher that starts node the way Debian's emscripten needs it.
file(WRITE ${CMAKE_BINARY_DIR}/korvane-node
     "#!/bin/sh\nexec node --no-experimental-fetch --stack-size=4000 \"$(dirname \"$0\")/korvane-node.js\" \"$@\"\n")
file(CHMOD ${CMAKE_BINARY_DIR}/korvane-node PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

enable_testing()
function(korvane_node_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_executable(${name} ${srcs})
  korvane_link_all(${name})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             KORVANE_BINARY="${CMAKE_BINARY_DIR}/korvane-node")
  target_link_options(${name} PRIVATE ${KORVANE_NODE_FLAGS})
  add_test(NAME ${name} COMMAND node --no-experimental-fetch --stack-size=4000
                                $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
korvane_node_tests(engine_tests tests/engine)
korvane_node_tests(kits_tests tests/kits)
korvane_node_tests(game_tests tests/game)

# The page: web/ holds the HTML page, the loader, the service worker and the web manifest;
# the game's scenes, sounds and font go into korvane.data.
set(KORVANE_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(KORVANE_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
add_executable(korvane-page app/web/PageMain.cpp)
korvane_link_all(korvane-page)
set_target_properties(korvane-page PROPERTIES OUTPUT_NAME korvane RUNTIME_OUTPUT_DIRECTORY
                                              ${KORVANE_PAGE_DIR})
target_link_options(
  korvane-page PRIVATE -sENVIRONMENT=web -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=0 -sTOTAL_STACK=8MB -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/data/scenes"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sounds@/data/sounds"
  "SHELL:--preload-file ${KORVANE_FONT}@${KORVANE_FONT}")
# The data file is rebuilt when a scene or a sound changes.
file(GLOB_RECURSE page_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/* ${CMAKE_SOURCE_DIR}/assets/sounds/*)
set_property(TARGET korvane-page APPEND PROPERTY LINK_DEPENDS ${page_data})
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_target(korvane-page-files ALL
                  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVANE_PAGE_DIR}
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${KORVANE_PAGE_DIR}
                  DEPENDS ${page_files})

# The transcripts of korvane-node against the native binary's (KORVANE_NATIVE_BINARY, which
# `make web` passes), and the page in headless Chromium.
set(KORVANE_NATIVE_BINARY "" CACHE FILEPATH "the native korvane whose transcripts the web build must print")
if(KORVANE_NATIVE_BINARY)
  add_test(NAME web_transcripts COMMAND sh ${CMAKE_SOURCE_DIR}/tests/web/transcripts_test.sh
                                        ${KORVANE_NATIVE_BINARY} ${CMAKE_BINARY_DIR}/korvane-node)
  set_tests_properties(web_transcripts PROPERTIES TIMEOUT 600)
endif()
add_test(NAME web_page_in_chromium COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/browser_test.js
                                           ${KORVANE_PAGE_DIR} ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(web_page_in_chromium PROPERTIES TIMEOUT 600 RUN_SERIAL ON)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
