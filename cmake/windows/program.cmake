# The program on Windows: a window program (no console of its own), with its manifest, icon and version
# in its resources, built into a folder of its own (build-windows/kapu/), where what it needs to run is
# put beside it.
set(KAPU_FILE_VERSION "${PROJECT_VERSION}.0")
string(REPLACE "." "," KAPU_FILE_VERSION_COMMAS "${KAPU_FILE_VERSION}")
set(KAPU_MANIFEST "${CMAKE_CURRENT_BINARY_DIR}/kapu.manifest")
set(KAPU_ICON "${PROJECT_SOURCE_DIR}/src/res/icon/kapu.ico")
configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/kapu.manifest ${KAPU_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/kapu.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kapu.rc @ONLY)
target_sources(kapu PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kapu.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kapu.rc PROPERTIES OBJECT_DEPENDS "${KAPU_MANIFEST};${KAPU_ICON}")
set_target_properties(kapu PROPERTIES WIN32_EXECUTABLE ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/kapu)
# What it needs to run in place, after each link: the DLLs it imports and Qt's plugins, all stripped.
add_custom_command(TARGET kapu POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env KAPU_WINDOWS_PREFIX=${KAPU_WINDOWS_PREFIX}
    ${PROJECT_SOURCE_DIR}/scripts/deploy-windows.sh $<TARGET_FILE_DIR:kapu>
  VERBATIM)
