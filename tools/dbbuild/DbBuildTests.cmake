# Tests of the catalogue builder: each file in tests/fixtures/catalogue/reject breaks one
# rule of the catalogue, applied on top of the fixture rows, and must be refused.
file(GLOB reject_cases CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/catalogue/reject/*.sql)
foreach(case ${reject_cases})
  get_filename_component(stem ${case} NAME_WE)
  add_test(NAME dbbuild.rejects.${stem}
    COMMAND ${CMAKE_COMMAND} -DDBBUILD=$<TARGET_FILE:dbbuild>
      -DOUTPUT=${PROJECT_BINARY_DIR}/dbbuild-tests/${stem}.db
      -DSCHEMA=${PROJECT_SOURCE_DIR}/assets/db/dbPuzzle.schema.sql
      -DROWS=${PROJECT_SOURCE_DIR}/tests/fixtures/catalogue/dbPuzzle.rows.sql
      -DCASE=${case}
      -P ${PROJECT_SOURCE_DIR}/tools/dbbuild/ExpectReject.cmake)
endforeach()
