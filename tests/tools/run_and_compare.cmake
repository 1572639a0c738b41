# Runs calchost COMMAND IN [EXTRA...] [OUT_FLAG] OUT and compares OUT with the
# expected bytes. EXTRA: further words (a list); OUT_FLAG: the option that
# names OUT, for commands that take one.
execute_process(COMMAND ${CALCHOST} ${COMMAND} ${IN} ${EXTRA} ${OUT_FLAG} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "calchost ${COMMAND} failed with ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "calchost ${COMMAND} wrote other bytes than ${EXPECTED}")
endif()
