# Runs balkosbor-table as a user would and checks its output.
#   cmake -DTOOL=path -P run_table.cmake
function(run)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code ${code} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# condition is the text of an if() condition over the variables of the caller.
macro(expect condition message)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${message}]==])\nendif()")
endmacro()

set(header "section,type,designation,P,h,b,s,t,r,A,Ix,Wx,Sx,ix,Iy,Wy,Sy,iy,It,x0,y0,Imax,Imin,imax,imin,tan_alpha,Wpl_x,Wpl_y,Iw,surface")

run()
expect("code EQUAL 0" "exit ${code}: ${err}")
string(REGEX MATCHALL "\n" ends "${out}")
list(LENGTH ends lines)
expect("lines EQUAL 4029" "${lines} lines, 4029 expected (a header and 4028 rows)")
string(FIND "${out}" "${header}\n" at)
expect("at EQUAL 0" "the header is not the first line")
expect("err STREQUAL \"\"" "error output: ${err}")

run(--section 11)
expect("code EQUAL 0" "--section 11: exit ${code}")
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" rows "${out}")
list(LENGTH rows count)
expect("count EQUAL 19" "--section 11: ${count} lines, 19 expected")
list(GET rows 1 first)
list(GET rows 18 last)
expect("first MATCHES \"^11,Двутавры колонные по ГОСТ 26020-83,20К1,41.47,\"" "--section 11 starts with ${first}")
expect("last MATCHES \"^11,Двутавры колонные по ГОСТ 26020-83,40К5,\"" "--section 11 ends with ${last}")

run(--section=13)
expect("out STREQUAL \"${header}\n\"" "--section=13 (no rows): ${out}")

foreach(bad "--section;0" "--section;33" "--section" "--bogus" "extra")
  run(${bad})
  expect("code EQUAL 2" "${bad}: exit ${code}, 2 expected")
  expect("out STREQUAL \"\"" "${bad}: standard output ${out}")
  expect("err MATCHES \"^balkosbor-table: [^\n]+\nusage: balkosbor-table\"" "${bad}: error output ${err}")
endforeach()

run(--help)
expect("code EQUAL 0" "--help: exit ${code}")
expect("out MATCHES \"^usage: balkosbor-table.*--section N\"" "--help: ${out}")
