# The browser's front end (engine/platform/web): the canvas with a WebGL 2 context, touches,
# mouse and keys from the page, Web Audio, and the saves on IndexedDB; the same OpenGL ES 3.0
# renderer as the desktop, which WebGL 2 runs as it is.
file(GLOB_RECURSE frontend_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/web/*.cpp
     ${CMAKE_SOURCE_DIR}/engine/render/gl/*.cpp)
add_library(korvane_frontend STATIC ${frontend_srcs})
target_include_directories(korvane_frontend PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(korvane_frontend SYSTEM PRIVATE ${KORVANE_STAGED_INCLUDE}/stb)
target_link_libraries(korvane_frontend PUBLIC engine)
