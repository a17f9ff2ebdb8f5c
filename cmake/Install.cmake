# `cmake --install` gives both libraries, their public headers and a package for `find_package`.

file(GLOB header_folders ${PROJECT_SOURCE_DIR}/host/*/include)
list(APPEND header_folders ${PROJECT_SOURCE_DIR}/DraftingInfrastructure/include)
list(TRANSFORM header_folders APPEND /)
install(DIRECTORY ${header_folders} ${KOV_GENERATED_DIR}/ties DESTINATION include/KOV)

target_compile_features(KOVHost INTERFACE cxx_std_20)
install(TARGETS KOVHost KOVDraftingInfrastructure EXPORT KOVDraftingInfrastructure
        LIBRARY DESTINATION lib INCLUDES DESTINATION include/KOV)
install(EXPORT KOVDraftingInfrastructure NAMESPACE KOV:: FILE KOVDraftingInfrastructureConfig.cmake
        DESTINATION lib/cmake/KOVDraftingInfrastructure)
