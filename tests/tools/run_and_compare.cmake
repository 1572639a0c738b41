# Runs calchost COMMAND IN OUT and compares OUT with the expected bytes.
execute_process(COMMAND ${CALCHOST} ${COMMAND} ${IN} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "calchost ${COMMAND} failed with ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "calchost ${COMMAND} wrote other bytes than ${EXPECTED}")
endif()
