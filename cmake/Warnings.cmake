# Warnings every target of ours builds with; third-party headers come in as system includes.
add_library(bladeisle_warnings INTERFACE)
target_compile_options(bladeisle_warnings INTERFACE -Wall -Wextra -Wpedantic)
