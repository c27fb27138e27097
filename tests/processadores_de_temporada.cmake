# Read by ctest once the tests are listed. A thread-count comparison plays its season on
# one thread, then on eight: asking ctest for eight processors on a machine with fewer, it
# was given them all and ran alone, one core idle through its one-thread half (a minute
# and a half on two cores). It asks for at most half the processors ctest may use, so a
# one-thread test keeps the other half busy beside it.
execute_process(COMMAND nproc OUTPUT_VARIABLE qv_nucleos OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE qv_falhou)
if(NOT qv_falhou AND qv_nucleos MATCHES "^[0-9]+$")
  math(EXPR qv_metade "${qv_nucleos} / 2")
  if(qv_metade LESS 1)
    set(qv_metade 1)
  endif()
  if(qv_metade LESS 8)
    set_tests_properties(${qv_de_temporada} PROPERTIES PROCESSORS ${qv_metade})
  endif()
endif()
