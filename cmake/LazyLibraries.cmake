# plexa_link_lazily(TARGET FEATURE LIBRARY...): TARGET, an OBJECT library,
# calls into the shared LIBRARY files without linking them. cmake/lazy_stubs.py
# writes a stub for every symbol of theirs that TARGET's objects use, into the
# OBJECT library TARGET_lazy, and each library is loaded when one of its stubs
# is first called (src/host/lazy_library.h). The process then starts without
# them; using FEATURE on a machine that lacks them raises not-available.
# Libraries the core links anyway (PLEXA_CORE_LINK_LIBRARIES) stay linked.
find_program(PLEXA_PYTHON NAMES python3 HINTS /usr/bin REQUIRED)

function(plexa_link_lazily target feature)
  string(REGEX REPLACE "^plexa_" "" name ${target})
  set(stubs ${CMAKE_CURRENT_BINARY_DIR}/${name}_lazy_stubs.S)
  add_custom_command(
    OUTPUT ${stubs}
    COMMAND ${PLEXA_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/lazy_stubs.py --name ${name} --feature ${feature}
            --out ${stubs} --objects $<TARGET_OBJECTS:${target}>
            --libraries ${ARGN} --keep ${PLEXA_CORE_LINK_LIBRARIES}
    DEPENDS $<TARGET_OBJECTS:${target}> ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/lazy_stubs.py
    COMMAND_EXPAND_LISTS
    COMMENT "Stubs for the libraries ${target} loads on first use")
  add_library(${target}_lazy OBJECT ${stubs})
endfunction()
