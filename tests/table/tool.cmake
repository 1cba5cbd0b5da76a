# What the command-line tests of balkosbor-table share: run the tool (TOOL, through EMULATOR
# for a cross-built one) and check what it did.
function(run)
  execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code ${code} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The output's lines as the list rows, and their number as count.
macro(split_rows)
  string(REGEX REPLACE "\n$" "" out "${out}")
  string(REPLACE "\n" ";" rows "${out}")
  list(LENGTH rows count)
endmacro()

# condition is the text of an if() condition over the variables of the caller.
macro(expect condition message)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${message}]==])\nendif()")
endmacro()
