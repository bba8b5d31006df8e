# Runs PROGRAM (through EMULATOR, if set) in WORKDIR with STDIN_TEXT and a
# line end on standard input (nothing when STDIN_TEXT is empty; standard
# input closed when CLOSED_STDIN is true) and checks that standard output equals the file EXPECTED byte for
# byte, that standard error is empty and that the exit status is STATUS.
# What the program wrote is left in OUTDIR/NAME.out and NAME.err.

set(out "${OUTDIR}/${NAME}.out")
set(err "${OUTDIR}/${NAME}.err")
file(MAKE_DIRECTORY "${OUTDIR}")

set(command ${EMULATOR} "${PROGRAM}")
if(CLOSED_STDIN)
  execute_process(COMMAND sh -c "exec \"$@\" <&-" sh ${command}
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_FILE "${out}" ERROR_FILE "${err}" RESULT_VARIABLE status)
else()
  set(in "${OUTDIR}/${NAME}.in")
  if(STDIN_TEXT STREQUAL "")
    file(WRITE "${in}" "")
  else()
    file(WRITE "${in}" "${STDIN_TEXT}\n")
  endif()
  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${WORKDIR}" INPUT_FILE "${in}"
    OUTPUT_FILE "${out}" ERROR_FILE "${err}" RESULT_VARIABLE status)
endif()

set(failures "")
if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status: expected ${STATUS}, got ${status}\n")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${out}"
  RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND cmp "${EXPECTED}" "${out}" OUTPUT_VARIABLE where ERROR_VARIABLE where)
  string(APPEND failures "standard output differs from ${EXPECTED}: ${where}")
endif()
file(SIZE "${err}" err_size)
if(NOT err_size EQUAL 0)
  string(APPEND failures "standard error is not empty: see ${err}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
