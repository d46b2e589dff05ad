# The symbols an executable exports to a module it opens (see stumpwell_module).
#
#   cmake -DNM=nm -DMODULE=lib.so -DLIBRARIES=a.a,b.a -DLIST=out -P ModuleSymbols.cmake
#     writes the linker dynamic list `out`, the symbols the module cannot do without in `out.required`,
#     and in `out.undefined` the linker options that make the executable link those in;
#   cmake -DNM=nm -DEXECUTABLE=exe -DLIST=out -P ModuleSymbols.cmake
#     fails when the linked executable does not export every one of those.
#
# The list holds the module's undefined symbols that the project's static libraries (LIBRARIES, what
# the executable links) define, and the weak and unique ones it defines itself (inline functions, their
# statics, vtables and type information) where those libraries hold them too: the module's copy must
# give way to the executable's. Symbols of the system's libraries carry a version or C names and bind
# as usual.

if(DEFINED EXECUTABLE)
  execute_process(COMMAND ${NM} -D --defined-only ${EXECUTABLE} OUTPUT_VARIABLE exported RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${EXECUTABLE}")
  endif()
  file(STRINGS ${LIST}.required required)
  set(missing "")
  foreach(name IN LISTS required)
    string(FIND "${exported}" " ${name}\n" at)
    if(at EQUAL -1)
      list(APPEND missing ${name})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "${EXECUTABLE} does not export what its module needs:\n  ${text}")
  endif()
  return()
endif()

execute_process(COMMAND ${NM} -D ${MODULE} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REPLACE "," ";" libraries "${LIBRARIES}")
execute_process(COMMAND ${NM} -g --defined-only ${libraries} OUTPUT_VARIABLE defined RESULT_VARIABLE failed
                ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "${NM} cannot read the libraries ${LIBRARIES}")
endif()

string(REPLACE "\n" ";" lines "${table}")
set(required "")
set(shared "")
foreach(line IN LISTS lines)
  # "                 U name" or "0000000000012340 W name"; "name@VERSION" is a system library's
  if(line MATCHES "^[0-9a-fA-F]* *([UWVu]) (_Z[^@ ]+)$")
    string(FIND "${defined}" " ${CMAKE_MATCH_2}\n" at)
    if(NOT at EQUAL -1)
      if(CMAKE_MATCH_1 STREQUAL "U")
        list(APPEND required ${CMAKE_MATCH_2})
      else()
        list(APPEND shared ${CMAKE_MATCH_2})
      endif()
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES required)
list(REMOVE_DUPLICATES shared)
set(body "{\n")
foreach(name IN LISTS required shared)
  string(APPEND body "  ${name};\n")
endforeach()
file(WRITE ${LIST} "${body}};\n")
list(JOIN required "\n" text)
file(WRITE ${LIST}.required "${text}\n")
# Archive members that only the module calls into are linked all the same. "-uNAME" reads alike to
# the linker and to a compiler driver that opens the response file itself (clang).
set(options "")
foreach(name IN LISTS required)
  string(APPEND options "-u${name}\n")
endforeach()
file(WRITE ${LIST}.undefined "${options}")
