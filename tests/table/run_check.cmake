# Runs balkosbor-table --check as a user would and checks its output and exit codes.
#   cmake -DTOOL=path -DGOLDEN_DIR=tests/design/golden [-DEMULATOR=wine] -P run_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/tool.cmake)

# The worked column: 30К1 of ГОСТ 26020-83, 6 m, С255, 1500 kN; the lightest column of
# the section that passes is 26К3.
run(--check compression --n 1500 --lx 6 --ly 6 --steel С255 --section 11 --passing)
expect("code EQUAL 0" "compression: exit ${code}: ${err}")
expect("err STREQUAL \"\"" "compression: error output ${err}")
string(FIND "${out}" "section,type,designation,P,t_ry,Ry,utilisation,governing,type_x,type_y,lambda_x,lambda_y,lambda_v,phi,u_strength,u_stability,u_slenderness,lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,u_wall\n" at)
expect("at EQUAL 0" "compression: the header is not the first line: ${out}")
string(REGEX MATCH "\n([^\n]*)\n" first "${out}")
expect("CMAKE_MATCH_1 MATCHES \"^11,[^,]+,26К3,83.13,15.5,240,0.956,stability,\"" "compression: the lightest passing is ${CMAKE_MATCH_1}")
string(FIND "${out}" "\n11,Двутавры колонные по ГОСТ 26020-83,30К1,84.77,13.5,240,0.830,stability,b,b,46.3,80.0,,0.697,0.579,0.830,,0.884,2.155,0.410,0.322,0.633,0.509,\n" at)
expect("at GREATER 0" "compression: no worked row 30К1 in ${out}")

# The worked beam, found by its designation.
run(--check=beam --m=36 --q=24 --lb=6 --span=6 --qn=6.5 --steel=C255 --find=30Б1 --section=9)
expect("code EQUAL 0" "beam: exit ${code}: ${err}")
expect("out STREQUAL \"section,type,designation,P,t_ry,Ry,utilisation,governing,u_bending,u_shear,alpha,psi,phi_b,u_ltb,f,u_deflection,lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,u_wall\n9,Двутавры нормальные (Б) по ГОСТ 26020-83,30Б1,32.90,8.5,250,0.948,ltb,0.337,0.109,15.91,2.873,0.355,0.948,8.4,0.281,1.496,3.200,0.467,0.214,0.862,0.248,\n\"" "beam: ${out}")

# The beam-column of the tool's example: the lightest К-column that passes is 26К2, as
# WorkedCases.BeamColumn26K2 works it by hand.
run(--check beam-column --n 1000 --m 100 --lx 4.2 --ly 4.2 --steel С255 --section 11 --passing)
expect("code EQUAL 0" "beam-column: exit ${code}: ${err}")
string(FIND "${out}" "section,type,designation,P,t_ry,Ry,utilisation,governing,type_x,type_y,lambda_x,lambda_y,phi_x,phi_y,m,eta,m_ef,phi_e,m_x,c,u_strength,u_inplane,u_outplane,u_slenderness,lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,u_wall\n" at)
expect("at EQUAL 0" "beam-column: the header is not the first line: ${out}")
string(REGEX MATCH "\n([^\n]*)\n" first "${out}")
expect("CMAKE_MATCH_1 MATCHES \"^11,[^,]+,26К2,73.15,13.5,240,0.968,outplane,b,b,37.5,64.4,0.919,0.794,1.027,1.670,1.716,0.498,1.027,0.581,0.906,0.899,0.968,,\"" "beam-column: the lightest passing is ${CMAKE_MATCH_1}")

foreach(bad "--check;compression;--n;1500;--lx;6;--steel;С255"
            "--check;compression;--n;x;--lx;6;--ly;6;--steel;С255"
            "--check;beam;--m;10;--steel;С999"
            "--check;tension;--n;-1;--ry;240"
            "--n;5"
            "--check;tension;--n;5"
            "--check;beam-column;--m;100;--lx;4;--ly;4;--ry;240"
            "--check;beam-column;--n;100;--lx;4;--ly;4;--ry;240"
            "--check;beam-column;--n;100;--m;10;--lx;4;--ry;240"
            "--check;beam-column;--n;100;--m;-10;--lx;4;--ly;4;--ry;240"
            "--check;beam-column;--n;1e;--m;10;--lx;4;--ly;4;--ry;240"
            "--check;beam-column;--n;100;--m;10;--m-out;20;--lx;4;--ly;4;--ry;240"
            "--check;beam-column;--n;100;--m;10;--lx;4;--ly;4;--ry;240;--q;5"
            "--check;compression;--n;100;--lx;4;--ly;4;--ry;240;--member;truss"
            "--check;compression;--n;100;--lx;4;--ly;4;--ry;240;--member;column;--lambda-u;120"
            "--check;tension;--n;100;--ry;240;--member;nothing")
  run(${bad})
  expect("code EQUAL 2" "${bad}: exit ${code}, 2 expected")
  expect("out STREQUAL \"\"" "${bad}: standard output ${out}")
  expect("err MATCHES \"^balkosbor-table: [^\n]+\nusage: balkosbor-table\"" "${bad}: error output ${err}")
endforeach()

# The sheet of the worked column is the golden file the design tests hold it to.
run(--check compression --n 1500 --lx 6 --ly 6 --lambda-u 120 --steel С255 --sheet --section 11 --designation 30К1)
expect("code EQUAL 0" "sheet: exit ${code}: ${err}")
file(READ ${GOLDEN_DIR}/column-30K1.txt golden)
expect("out STREQUAL golden" "sheet: not the golden column-30K1.txt:\n${out}")

# A designation the section does not have: one line, exit 2, nothing printed.
run(--check compression --n 1500 --lx 6 --ly 6 --steel С255 --sheet --section 11 --designation 30Б1)
expect("code EQUAL 2" "unknown designation: exit ${code}, 2 expected")
expect("out STREQUAL \"\"" "unknown designation: standard output ${out}")
set(expected "balkosbor-table: --designation: \"30Б1\" is not in section 11\n")
expect("err STREQUAL expected" "unknown designation: ${err}")
