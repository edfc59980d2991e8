# The browser build's libraries. The header-only ones are staged from the system's include
# folder into the build folder one library at a time (the whole system folder would shadow
# emscripten's own C and C++ headers); GoogleTest is built from Debian's sources.
set(KORVANE_STAGED_INCLUDE ${CMAKE_BINARY_DIR}/staged-include)
foreach(lib nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/install-deps.sh")
  endif()
  file(COPY /usr/include/${lib} DESTINATION ${KORVANE_STAGED_INCLUDE})
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${KORVANE_STAGED_INCLUDE})
endforeach()
# The page has one thread; nothing in the engine starts threads of its own there.
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions are thrown and caught (bad content, JSON errors) as in the native build.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(FATAL_ERROR "/usr/src/googletest is missing: run scripts/install-deps.sh")
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
