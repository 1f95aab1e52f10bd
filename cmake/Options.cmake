# Compiler settings for everything in the tree.

option(STATION_TESTS "Build the tests" OFF)
option(STATION_BENCH "Build the benchmarks" OFF)
option(STATION_FUZZ "Build the fuzz targets (needs clang)" OFF)
option(STATION_SANITIZE "Build with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(STATION_PROGRAMS_DIR ${PROJECT_BINARY_DIR}/programs)

include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)

# Reports and the transducer alignment round after every single operation.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # With unique symbols a program could not be unloaded, and its globals would outlive it.
  add_compile_options(-fno-gnu-unique)
  # g++ 12 sees overlapping copies in plain std::string concatenation.
  add_compile_options(-Wno-restrict)
endif()

if(STATION_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
if(STATION_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
