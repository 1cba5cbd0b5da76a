# How the build adds its parts. Every part the build names is expected: a missing folder or
# build file, or a target a part builds on, stops the configuration with a message saying
# what is missing, instead of leaving the part out unnoticed.

# Adds the part in folder DIR (relative to the calling CMakeLists.txt).
function(balkosbor_add_part dir)
  set(file ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
  if(NOT EXISTS ${file})
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
    message(FATAL_ERROR "The part '${dir}' is missing: no ${shown}. "
                        "Restore it (git checkout), or remove its balkosbor_add_part() line.")
  endif()
  add_subdirectory(${dir})
endfunction()

# Stops the configuration unless every named target exists: for a part that builds on the
# targets of parts added before it.
function(balkosbor_require)
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
      message(FATAL_ERROR "${here}/ needs the target '${target}', which no part added before it defines.")
    endif()
  endforeach()
endfunction()

# Writes FILE: one line per target of the program's own (the tests, benchmarks and fuzz
# targets left out), "target<TAB>type<TAB>folder<TAB>targets it links", the links sorted and
# taken from target_link_libraries whatever their scope. Only targets count: a system
# library named by its file (shell32) is left out, so the graph is the same on every
# platform. scripts/check-architecture holds docs/architecture.md against it.
function(balkosbor_write_link_graph file)
  set(lines)
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    if(folder MATCHES "^(tests|bench|fuzz)(/|$)")
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY")
        continue()
      endif()
      set(links)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(own ${target} LINK_LIBRARIES)
        list(APPEND links ${own})
      endif()
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      list(APPEND links ${interface})
      set(named)
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<(LINK_ONLY|TARGET_OBJECTS):(.*)>$" "\\2" link "${link}")
        if(TARGET ${link} OR link MATCHES "::") # Qt6::PrintSupport is imported in its folder only
          list(APPEND named ${link})
        endif()
      endforeach()
      list(REMOVE_DUPLICATES named)
      list(SORT named)
      list(JOIN named " " named)
      if(folder STREQUAL "")
        set(folder .)
      endif()
      list(APPEND lines "${target}\t${type}\t${folder}/\t${named}")
    endforeach()
  endwhile()
  list(SORT lines)
  list(JOIN lines "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()
