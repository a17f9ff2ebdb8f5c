# The forwarding adapters, generated from the headers that declare the interfaces.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(KOV_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(GLOB_RECURSE interface_headers CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/host/*.h ${PROJECT_SOURCE_DIR}/DraftingInfrastructure/*.h)

add_custom_command(
  OUTPUT ${KOV_GENERATED_DIR}/ties.stamp
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/generate_ties.py ${KOV_GENERATED_DIR}
          ${interface_headers}
  COMMAND ${CMAKE_COMMAND} -E touch ${KOV_GENERATED_DIR}/ties.stamp
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/generate_ties.py ${interface_headers}
  COMMENT "Generating the forwarding adapters")
add_custom_target(ties DEPENDS ${KOV_GENERATED_DIR}/ties.stamp)
