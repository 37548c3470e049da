# Configures the project with CI set and the JDK hidden; the configure must fail and say which
# Debian package to install.
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env CI=true
          ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
          -DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON -DCMAKE_DISABLE_FIND_PACKAGE_Java=ON
          -DM3_BUILD_TESTS=OFF -DM3_BUILD_BENCH=OFF
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(REMOVE_RECURSE ${BINARY_DIR})
if(result EQUAL 0)
  message(FATAL_ERROR "configuring under CI without a JDK succeeded:\n${output}")
endif()
if(NOT output MATCHES "CMake Error.*default-jdk-headless")
  message(FATAL_ERROR "configuring under CI without a JDK failed without naming the package:\n"
                      "${output}")
endif()
