# Runs balkosbor-table --pair as a user would and checks its output and exit codes.
#   cmake -DTOOL=path [-DEMULATOR=wine] -P run_pairs.cmake
include(${CMAKE_CURRENT_LIST_DIR}/tool.cmake)

run(--pair t --gap 12 --section 1 --find 100x100x8)
expect("code EQUAL 0" "t: exit ${code}: ${err}")
expect("err STREQUAL \"\"" "t: error output ${err}")
split_rows()
expect("count EQUAL 2" "t: ${count} lines: ${out}")
list(GET rows 1 row)
expect("row MATCHES \"^1,[^,]+,100x100x8,t,12,24.49,31.20,294.38,\"" "t: ${row}")

# Profiles that cannot make the pair: exit 2, nothing on the standard output.
foreach(bad "--pair;t;--section;3"
            "--pair;channels-back;--find;100x100x8"
            "--pair;channels-box;--gap;100;--section;4")
  run(${bad})
  expect("code EQUAL 2" "${bad}: exit ${code}, 2 expected")
  expect("out STREQUAL \"\"" "${bad}: standard output ${out}")
  expect("err MATCHES \"^balkosbor-table: --[^\n]+\n$\"" "${bad}: error output ${err}")
endforeach()

run(--pair cross --gap 50)
expect("code EQUAL 2" "--gap 50: exit ${code}, 2 expected")
expect("err MATCHES \"^balkosbor-table: --gap: 50 mm is outside 0 to 40 mm\nusage: balkosbor-table\"" "--gap 50: ${err}")

# The calculation sheet of a pair: the pair's name, the packing plates, exit 0; a designation
# of no pair in the section, exit 2.
run(--pair t --check compression --n 200 --lx 3 --ly 3 --steel С255 --sheet --section 1 --designation 100x100x8)
expect("code EQUAL 0" "--sheet: exit ${code}: ${err}")
expect("out MATCHES \"\nПрофиль: 2 ∟ 100x100x8, a = 10\n\"" "--sheet: ${out}")
expect("out MATCHES \"\nПрокладки: [^\n]+ 40·i₁ = 40 · 3,072 см = 122,9 см\"" "--sheet: ${out}")
run(--pair t --check compression --n 200 --lx 3 --ly 3 --steel С255 --sheet --section 1 --designation 20П)
expect("code EQUAL 2" "--sheet 20П: exit ${code}, 2 expected")
expect("err MATCHES \"^balkosbor-table: --designation: .20П. is not in section 1\n$\"" "--sheet 20П: ${err}")
