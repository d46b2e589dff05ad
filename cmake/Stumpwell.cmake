# Shared build settings of every target of the project.

add_library(stumpwell_warnings INTERFACE)
target_compile_options(stumpwell_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
  # GCC 12 reports std::string concatenations as overlapping copies, and short-string assignments into
  # fresh objects as uninitialised reads, at -O2 and above (known false positives).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

if(STUMPWELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds a folder when it exists and the area is selected by STUMPWELL_ONLY.
function(stumpwell_area name dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    return()
  endif()
  if(STUMPWELL_ONLY AND NOT name IN_LIST STUMPWELL_ONLY AND NOT name MATCHES "^(tests|bench|fuzz)$")
    # "platform" selects every platform layer; src/ always comes, filtered per module there.
    if(NOT (dir MATCHES "^platform/" AND "platform" IN_LIST STUMPWELL_ONLY)
       AND NOT name STREQUAL "src")
      return()
    endif()
  endif()
  add_subdirectory(${dir})
endfunction()

# Sanitizer builds link the layers as shared libraries: dozens of test programs would otherwise
# each carry their own instrumented copy of everything, gigabytes of disk in all.
option(STUMPWELL_SHARED "Build the layers and modules as shared libraries" OFF)

# Files of the contracts library (src/CMakeLists.txt names them); they stay in their module's folder,
# and every other library leaves them out of its sources, so a module may still take its whole folder.
set_property(GLOBAL PROPERTY STUMPWELL_CONTRACT_FILES "")

# Every library with its layer, folder and files, one a line, for scripts/check-layers.py.
set(STUMPWELL_LIBRARY_LIST ${CMAKE_BINARY_DIR}/stumpwell-libraries.txt)
file(WRITE ${STUMPWELL_LIBRARY_LIST} "")

# stumpwell_library(name SOURCES ... DEPS ...): the library of one layer or module.
function(stumpwell_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  get_property(contract_files GLOBAL PROPERTY STUMPWELL_CONTRACT_FILES)
  set(sources "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    if(name STREQUAL "stumpwell_contracts" OR NOT path IN_LIST contract_files)
      list(APPEND sources ${path})
    endif()
  endforeach()
  if(STUMPWELL_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  # The layer decides what the library may link: platform, contracts, base, feature, app, in that order.
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(dir MATCHES "^platform(/|$)")
    set(layer platform)
  elseif(name IN_LIST STUMPWELL_CONTRACT_LIBRARIES)
    set(layer contracts)
  elseif(name IN_LIST STUMPWELL_BASE_LIBRARIES)
    set(layer base)
  elseif(dir MATCHES "^src(/|$)")
    set(layer feature)
  else()
    set(layer app)
  endif()
  string(REPLACE ";" "," source_list "${sources}")
  file(APPEND ${STUMPWELL_LIBRARY_LIST} "${name}\t${layer}\t${CMAKE_CURRENT_SOURCE_DIR}\t${source_list}\n")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE stumpwell_warnings)
endfunction()

# stumpwell_test(name SOURCES ... DEPS ...): one GoogleTest binary, registered with ctest.
# With SERIAL its tests run alone, with a longer limit (tests that run whole processes and time
# nothing themselves, but would crawl beside a full parallel run of the sanitizer build).
function(stumpwell_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;DEPS" ${ARGN})
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${dep})
      return()  # the area it tests is not part of this build
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  # Helpers shared by the tests of every area (temporary folders, fixtures).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main stumpwell_warnings)
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# stumpwell_bench(name SOURCES ... DEPS ...): one Google Benchmark program.
function(stumpwell_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${dep})
      return()
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main stumpwell_warnings)
endfunction()

# stumpwell_module(name FOR executable OUTPUT_NAME file SOURCES ... CARRIES libraries...): a module
# that `executable` opens at run time (dlopen) from its own folder. It is built from its sources and
# those of the CARRIES libraries, compiled again for it, and links only what those libraries link
# outside the project; every other symbol it uses resolves against the executable, so the process
# holds one copy of the engine, the log and every static. The executable exports exactly what the
# module needs: a list made from the module's undefined symbols and the inline functions and their
# statics it defines (its copy of those must give way to the executable's).
function(stumpwell_module name)
  cmake_parse_arguments(ARG "" "FOR;OUTPUT_NAME" "SOURCES;CARRIES" ${ARGN})
  set(own "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    list(APPEND own ${path})
  endforeach()
  set(sources ${own})
  set(outside "")
  foreach(library IN LISTS ARG_CARRIES)
    get_target_property(library_sources ${library} SOURCES)
    list(APPEND sources ${library_sources})
    get_target_property(library_links ${library} LINK_LIBRARIES)
    foreach(dep IN LISTS library_links)
      if(TARGET ${dep})
        get_target_property(type ${dep} TYPE)
        get_target_property(imported ${dep} IMPORTED)
        if(NOT imported AND type MATCHES "^(STATIC|SHARED)_LIBRARY$")
          continue()  # the project's own: the executable's copy serves
        endif()
      endif()
      list(APPEND outside ${dep})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES outside)
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME} LIBRARY_OUTPUT_DIRECTORY
                                           $<TARGET_FILE_DIR:${ARG_FOR}>)
  # The headers and definitions of everything the executable links, without linking any of it.
  get_target_property(host_links ${ARG_FOR} LINK_LIBRARIES)
  foreach(dep IN LISTS host_links)
    if(TARGET ${dep})
      target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${outside} stumpwell_warnings)

  # With shared libraries the executable holds nothing the module needs: every library exports all it
  # defines, and the module binds to those as the executable does.
  if(NOT STUMPWELL_SHARED)
    # The project's libraries the executable links, whose symbols it can export.
    set(libraries "")
    set(todo ${host_links})
    while(todo)
      list(POP_FRONT todo dep)
      if(NOT TARGET ${dep} OR dep IN_LIST libraries)
        continue()
      endif()
      get_target_property(type ${dep} TYPE)
      get_target_property(imported ${dep} IMPORTED)
      if(imported OR NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$")
        continue()
      endif()
      list(APPEND libraries ${dep})
      get_target_property(deps ${dep} LINK_LIBRARIES)
      if(deps)
        list(APPEND todo ${deps})
      endif()
    endwhile()
    set(library_files "")
    foreach(dep IN LISTS libraries)
      list(APPEND library_files "$<TARGET_FILE:${dep}>")
    endforeach()
    list(JOIN library_files "," library_files)

    set(symbols ${CMAKE_CURRENT_BINARY_DIR}/${name}.symbols)
    add_custom_command(OUTPUT ${symbols}
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:${name}> -DLIBRARIES=${library_files}
              -DLIST=${symbols} -P ${PROJECT_SOURCE_DIR}/cmake/ModuleSymbols.cmake
      DEPENDS ${name} ${libraries} ${PROJECT_SOURCE_DIR}/cmake/ModuleSymbols.cmake
      COMMENT "Listing the symbols ${ARG_FOR} exports to ${name}" VERBATIM)
    add_custom_target(${name}_symbols DEPENDS ${symbols})
    add_dependencies(${ARG_FOR} ${name}_symbols)
    target_link_options(${ARG_FOR} PRIVATE "LINKER:--dynamic-list=${symbols}" "LINKER:@${symbols}.undefined")
    set_property(TARGET ${ARG_FOR} APPEND PROPERTY LINK_DEPENDS ${symbols})
    # A symbol the module needs and the executable lacks fails the build, not the player's dlopen.
    add_custom_command(TARGET ${ARG_FOR} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DEXECUTABLE=$<TARGET_FILE:${ARG_FOR}> -DLIST=${symbols}
              -P ${PROJECT_SOURCE_DIR}/cmake/ModuleSymbols.cmake
      VERBATIM)
  else()
    add_dependencies(${ARG_FOR} ${name})  # building the executable builds its module, as the static build does
  endif()

  # For scripts/check-layers.py: the module's own files, what it carries and the executable it runs in.
  list(GET own 0 first)
  get_filename_component(folder ${first} DIRECTORY)
  string(REPLACE ";" "," own_list "${own}")
  string(REPLACE ";" "," carried_list "${ARG_CARRIES}")
  file(APPEND ${STUMPWELL_LIBRARY_LIST} "${name}\tmodule\t${folder}\t${own_list}\t${carried_list}\t${ARG_FOR}\n")
endfunction()
