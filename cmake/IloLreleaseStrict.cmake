# cmake -DLRELEASE=<lrelease> -DTS=<file.ts> -DQM=<file.qm> -P IloLreleaseStrict.cmake
# Runs lrelease and fails on anything but a clean summary: every entry finished, nothing ignored,
# no warning. A failed check removes the half-trusted .qm so the next build tries again.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" ";" lines "${out}\n${err}")
set(problems)
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^Updating '")
    continue()
  endif()
  if(line MATCHES "^Generated [0-9]+ translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)$")
    if(NOT CMAKE_MATCH_2 EQUAL 0)
      list(APPEND problems "${line}")
    endif()
    continue()
  endif()
  list(APPEND problems "${line}")
endforeach()
if(NOT result EQUAL 0 OR problems)
  file(REMOVE ${QM})
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "lrelease ${TS}:\n  ${text}\n"
                      "Fill the catalogue (translations/tables, tools/merge_translations.py).")
endif()
