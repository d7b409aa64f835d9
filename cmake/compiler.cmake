set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Level makers must give the same numbers on every processor, so products are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 sees overlaps and overflows inside the standard library's own inlined code.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized)
add_link_options(-Wl,--as-needed)

set(CABINET_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(CABINET_SANITIZERS)
  add_compile_options(-Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      -fsanitize=${CABINET_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${CABINET_SANITIZERS})
endif()

# With paths made relative, every checkout on a machine shares one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
