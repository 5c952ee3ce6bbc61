# plexa_link_lazily(TARGET FEATURE PREFIX): TARGET, an OBJECT library, is
# compiled against the pkg-config modules found as PREFIX but does not link
# them. Instead cmake/lazy_stubs.py writes a stub for every symbol of theirs
# that TARGET's objects use, in the OBJECT library TARGET_lazy, and the
# libraries are loaded when the first stub is called (src/host/lazy_library.h).
# The process then starts without them; a user of FEATURE on a machine that
# lacks them gets a not-available error. Libraries the core links anyway
# (PLEXA_CORE_LINK_LIBRARIES) stay as they are.
find_program(PLEXA_PYTHON NAMES python3 HINTS /usr/bin REQUIRED)

function(plexa_link_lazily target feature prefix)
  target_include_directories(${target} SYSTEM PRIVATE ${${prefix}_INCLUDE_DIRS})
  target_compile_options(${target} PRIVATE ${${prefix}_CFLAGS_OTHER})
  string(REGEX REPLACE "^plexa_" "" name ${target})
  set(stubs ${CMAKE_CURRENT_BINARY_DIR}/${name}_lazy_stubs.S)
  add_custom_command(
    OUTPUT ${stubs}
    COMMAND ${PLEXA_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/lazy_stubs.py --name ${name} --feature ${feature}
            --out ${stubs} --objects $<TARGET_OBJECTS:${target}>
            --libraries ${${prefix}_LINK_LIBRARIES} --keep ${PLEXA_CORE_LINK_LIBRARIES}
    DEPENDS $<TARGET_OBJECTS:${target}> ${PROJECT_SOURCE_DIR}/cmake/lazy_stubs.py
    COMMAND_EXPAND_LISTS
    COMMENT "Stubs for the libraries ${target} loads on first use")
  add_library(${target}_lazy OBJECT ${stubs})
endfunction()
