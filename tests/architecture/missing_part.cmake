# Configures small projects that add parts through cmake/parts.cmake: a missing part or a
# missing target must stop the configuration with a message naming it; a whole one must not.
#   cmake -DPARTS=<cmake/parts.cmake> -DSCRATCH=<folder> -P missing_part.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: name, the parts the top level adds, what part "a" requires, the message
# expected (empty: the configuration must succeed).
set(cases
  "whole|a|nothing-missing-a|"
  "missing folder|a,b|nothing-missing-a|The part 'b' is missing: no b/CMakeLists.txt"
  "missing target|a|no-such-target|a/ needs the target 'no-such-target', which no part added before it defines")

foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 parts)
  string(REPLACE "," ";" parts "${parts}")
  list(GET fields 2 required)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 3)
    list(GET fields 3 expected)
  endif()

  set(source ${SCRATCH}/source)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${source}/a)
  set(adds "")
  foreach(part ${parts})
    string(APPEND adds "balkosbor_add_part(${part})\n")
  endforeach()
  file(WRITE ${source}/CMakeLists.txt
       "cmake_minimum_required(VERSION 3.25)\nproject(parts LANGUAGES NONE)\ninclude(${PARTS})\n"
       "add_custom_target(nothing-missing-a)\n${adds}")
  file(WRITE ${source}/a/CMakeLists.txt "balkosbor_require(${required})\n")

  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${SCRATCH}/build
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  if(expected STREQUAL "")
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "${name}: the configuration failed: ${err}")
    endif()
  else()
    if(code EQUAL 0)
      message(FATAL_ERROR "${name}: the configuration went on")
    endif()
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the message lacks \"${expected}\": ${err}")
    endif()
  endif()
endforeach()
