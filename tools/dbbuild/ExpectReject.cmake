# Runs dbbuild on the schema, the fixture rows and one faulty rows file, and passes only when
# the build fails, reports the problem named on the file's "-- expect:" line and leaves no
# database behind.  cmake -DDBBUILD=... -DOUTPUT=... -DSCHEMA=... -DROWS=... -DCASE=... -P
file(STRINGS ${CASE} expect_line REGEX "^-- expect: " LIMIT_COUNT 1)
string(REGEX REPLACE "^-- expect: " "" expected "${expect_line}")
if(expected STREQUAL "")
  message(FATAL_ERROR "${CASE} has no '-- expect:' line")
endif()
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${DBBUILD} ${OUTPUT} ${SCHEMA} ${ROWS} ${CASE}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "dbbuild accepted ${CASE}")
endif()
if(NOT errors MATCHES "${expected}")
  message(FATAL_ERROR "dbbuild did not report '${expected}'; it said:\n${errors}")
endif()
if(EXISTS ${OUTPUT} OR EXISTS ${OUTPUT}.tmp)
  message(FATAL_ERROR "dbbuild left ${OUTPUT} behind")
endif()
