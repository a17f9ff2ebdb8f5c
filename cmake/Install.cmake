# `cmake --install` gives both libraries, the plugins, their public headers and a package for
# `find_package`, with its version. It goes to CMAKE_INSTALL_PREFIX, /usr/local unless `--prefix`
# names another.

include(CMakePackageConfigHelpers)
set(CMAKE_INSTALL_MESSAGE LAZY)  # names the files it writes, but no header and nothing unchanged

file(GLOB header_folders ${PROJECT_SOURCE_DIR}/host/*/include)
list(APPEND header_folders ${PROJECT_SOURCE_DIR}/DraftingInfrastructure/include)
list(TRANSFORM header_folders APPEND /)
install(DIRECTORY ${header_folders} ${KOV_GENERATED_DIR}/ties DESTINATION include/KOV MESSAGE_NEVER)

target_compile_features(KOVHost INTERFACE cxx_std_20)
install(TARGETS KOVHost KOVDraftingInfrastructure EXPORT KOVDraftingInfrastructure
        LIBRARY DESTINATION lib INCLUDES DESTINATION include/KOV)
install(EXPORT KOVDraftingInfrastructure NAMESPACE KOV:: FILE KOVDraftingInfrastructureConfig.cmake
        DESTINATION lib/cmake/KOVDraftingInfrastructure)

# A later minor version serves a client that asks for an earlier one; another major version does not.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/KOVDraftingInfrastructureConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KOVDraftingInfrastructureConfigVersion.cmake
        DESTINATION lib/cmake/KOVDraftingInfrastructure)
