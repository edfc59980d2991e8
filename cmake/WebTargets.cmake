# The browser build's executables and tests.
#
# korvane-node.js: the korvane command line under node, on the real file system, so that its
# transcripts can be compared with the native binary's (build-web/korvane-node runs it).
# The engine, kits and game test executables run under node the same way.
# korvane.js + korvane.wasm + korvane.data: the page (web/index.html), the game's scenes,
# sounds and font packed into the data file.
set(KORVANE_NODE_FLAGS -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sTOTAL_STACK=8MB)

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
