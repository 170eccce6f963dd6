# Warnings every target of ours builds with; third-party headers come in as system includes.
add_library(bladeisle_warnings INTERFACE)
target_compile_options(bladeisle_warnings INTERFACE -Wall -Wextra -Wpedantic)

# g++ 12 at -O2 reports -Warray-bounds inside nlohmann::json's diagnostics mode (set_parents on
# a string value), a known false positive of that compiler; other compilers keep the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(bladeisle_warnings INTERFACE -Wno-array-bounds)
endif()
