# The kinds of target that the station is made of. Sources are given as glob patterns.

function(station_sources variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Code that programs compile in: each program gets its own copy, globals included.
function(station_library name)
  station_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  if(NOT name STREQUAL "common")
    target_link_libraries(${name} PUBLIC common)
  endif()
endfunction()

add_custom_target(programs)

# A loadable module programs/NAME.so. It exports only EXPORTS, by default its entry name_main.
#   station_program(NAME SOURCES pattern... [LINK library...] [EXPORTS symbol...])
function(station_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;LINK;EXPORTS" ${ARGN})
  if(NOT arg_EXPORTS)
    string(TOLOWER "${name}_main" arg_EXPORTS)
  endif()
  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
  file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")

  station_sources(sources ${arg_SOURCES})
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${STATION_PROGRAMS_DIR} CXX_VISIBILITY_PRESET hidden)
  target_link_libraries(${name} PRIVATE ${arg_LINK} common)
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
  add_dependencies(programs ${name})
endfunction()

# An executable that is the PC for the programs it loads, and so offers them all of the platform.
function(station_host name)
  station_sources(sources ${ARGN})
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${name} PRIVATE platform)
endfunction()
