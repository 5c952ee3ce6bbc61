# plexa_find_archives(VAR NAME...): sets VAR to the static archives libNAME.a.
# Small libraries the program always has are linked in from their archives:
# the dynamic loader spends tens to hundreds of thousands of instructions
# mapping and relocating each shared library at every start (libedit with the
# terminal and BSD libraries it needs about 480,000).
function(plexa_find_archives var)
  set(archives)
  foreach(name ${ARGN})
    find_library(PLEXA_ARCHIVE_${name} NAMES lib${name}.a REQUIRED)
    list(APPEND archives ${PLEXA_ARCHIVE_${name}})
  endforeach()
  set(${var} ${archives} PARENT_SCOPE)
endfunction()
