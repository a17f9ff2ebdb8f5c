# What every target of the project is compiled with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_compile_options(-fPIC)  # programs too, so that they can share precompiled headers
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The host loads libraries from its own folder.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_INSTALL_RPATH $ORIGIN)

find_program(CCACHE ccache)
if(CCACHE)
  # Set so that all checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -fno-plt
                    -fno-semantic-interposition -fpch-preprocess)
add_link_options(-fuse-ld=gold LINKER:--no-as-needed)

# Assertions name their file relative to the repository, however the compiler was told of it.
file(RELATIVE_PATH build_to_source ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${build_to_source}=)

# The project's own code sees the short helpers of the namespace KOV unqualified; a client does not.
add_compile_definitions(KOV_OWN_BUILD)

set(KOV_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
    <source_location> <span> <string> <unordered_map> <unordered_set> <variant> <vector>)

# Sets `variable` to the sources below the given folders, so that a new file needs no entry anywhere.
function(kov_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
