# Runs one fuzz target on a fresh copy of its seed corpus for a bounded time.
#   cmake -DFUZZER=<exe> -DSEEDS=<committed corpus> -DWORK=<scratch folder> -DSECONDS=<n> -P RunFuzzTarget.cmake
# New inputs the fuzzer finds go to the scratch copy; crash, leak and timeout reproducers go to
# <scratch>/artifacts. Any sanitizer report or crash fails the test.
foreach(var FUZZER SEEDS WORK SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzTarget.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${WORK}/corpus)

execute_process(
  COMMAND ${FUZZER} ${WORK}/corpus
          -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=4096
          -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (exit ${result}); reproducers in ${WORK}/artifacts")
endif()
