# Runs PROGRAM (through EMULATOR, if set) in WORKDIR with STDIN_TEXT and a
# line end on standard input (nothing when STDIN_TEXT is empty; standard
# input closed when CLOSED_STDIN is true), and checks its exit status
# against STATUS and, when standard output goes to a file, that file
# against EXPECTED byte for byte.
#
# STDOUT: FILE (the default), FULL (/dev/full: every write fails) or CLOSED.
# Standard error must be empty when standard output is a file, and hold
# just the output-failure line otherwise.
# LIMIT_AS: if set, the address space in bytes that the program may use.
# What the program wrote is left in OUTDIR/NAME.out and NAME.err.

set(out "${OUTDIR}/${NAME}.out")
set(err "${OUTDIR}/${NAME}.err")
set(in "${OUTDIR}/${NAME}.in")
file(MAKE_DIRECTORY "${OUTDIR}")
file(REMOVE "${out}")

set(command ${EMULATOR} "${PROGRAM}")
if(LIMIT_AS)
  set(command prlimit --as=${LIMIT_AS} -- ${command})
endif()

# The redirections that execute_process cannot make are left to sh.
set(redirect "")
if(CLOSED_STDIN)
  string(APPEND redirect " <&-")
endif()
if(STDOUT STREQUAL "FULL")
  string(APPEND redirect " >/dev/full")
elseif(STDOUT STREQUAL "CLOSED")
  string(APPEND redirect " >&-")
else()
  string(APPEND redirect " >\"${out}\"")
endif()

if(STDIN_TEXT STREQUAL "")
  file(WRITE "${in}" "")
else()
  file(WRITE "${in}" "${STDIN_TEXT}\n")
endif()
execute_process(COMMAND sh -c "exec \"$@\"${redirect}" sh ${command}
  WORKING_DIRECTORY "${WORKDIR}" INPUT_FILE "${in}" ERROR_FILE "${err}"
  RESULT_VARIABLE status)

set(failures "")
if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status: expected ${STATUS}, got ${status}\n")
endif()
if(NOT STDOUT OR STDOUT STREQUAL "FILE")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${out}"
    RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND cmp "${EXPECTED}" "${out}" OUTPUT_VARIABLE where ERROR_VARIABLE where)
    string(APPEND failures "standard output differs from ${EXPECTED}: ${where}")
  endif()
  set(expected_err "")
else()
  set(expected_err "A kimenettel problema van!\n")
endif()
file(READ "${err}" err_text)
if(NOT err_text STREQUAL expected_err)
  string(APPEND failures "standard error: expected \"${expected_err}\", got \"${err_text}\"\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
