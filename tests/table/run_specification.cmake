# Runs balkosbor-table --specification as a user would: the fixture list, and a damaged one.
#   cmake -DTOOL=path [-DEMULATOR=wine] -DLIST=specification-list.csv -DWORK=dir -P run_specification.cmake
include(${CMAKE_CURRENT_LIST_DIR}/tool.cmake)

run(--specification ${LIST})
expect("code EQUAL 0" "fixture: exit ${code}: ${err}")
expect("err STREQUAL \"\"" "fixture: error output ${err}")
split_rows()
expect("count EQUAL 23" "fixture: ${count} lines: ${out}")
list(GET rows 0 header)
expect("header STREQUAL \"kind,profile,steel,size,Колонны,Балки,Связи,total\"" "fixture: header ${header}")
list(GET rows 20 total)
expect("total STREQUAL \"total,,,,1.277,1.345,0.803,3.424\"" "fixture: total ${total}")

file(WRITE ${WORK}/damaged-list.csv "Стандарт;Профиль;Длина (м);Количество\nA;B;1\n")
run(--specification ${WORK}/damaged-list.csv)
expect("code EQUAL 2" "damaged: exit ${code}, 2 expected")
expect("out STREQUAL \"\"" "damaged: standard output ${out}")
expect("err MATCHES \"damaged-list.csv: Строка 2: полей 3, а нужно 4\"" "damaged: error output ${err}")

run(--help)
expect("out MATCHES \"--specification FILE\"" "--help does not name --specification: ${out}")
