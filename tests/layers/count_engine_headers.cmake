# Builds TARGET (one source, compiled with -H) in BUILD_TREE and fails when the source pulls in
# more than LIMIT distinct headers from ENGINE, naming every one. Headers are compared by their
# real paths, since each layer's include folder is a link to its source folder.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_TREE} --target ${TARGET}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TARGET} does not compile:\n${output}")
endif()

file(REAL_PATH ${ENGINE} engine)
set(headers)
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\.+ (.+)$")
    file(REAL_PATH "${CMAKE_MATCH_1}" header)
    cmake_path(IS_PREFIX engine "${header}" NORMALIZE in_engine)
    if(in_engine)
      file(RELATIVE_PATH name ${engine} ${header})
      list(APPEND headers engine/${name})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES headers)
list(SORT headers)
list(LENGTH headers count)
list(JOIN headers "\n  " listed)

if(count EQUAL 0)
  message(FATAL_ERROR "${TARGET} printed no include tree: is it still compiled with -H?")
endif()
if(count GREATER LIMIT)
  message(FATAL_ERROR "${TARGET}: ${count} engine headers, more than ${LIMIT}:\n  ${listed}")
endif()
message(STATUS "${TARGET}: ${count} engine headers (at most ${LIMIT}):\n  ${listed}")
