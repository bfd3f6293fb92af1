# Runs the picture generator (ARTGEN: the game's pictures and the program's icons) and the sound
# generator (SOUNDGEN) twice, into OUT/one and OUT/two, and checks that the two runs wrote
# the same files, byte for byte: what a build makes must follow from its sources alone.
#   cmake -DARTGEN=<artgen> -DSOUNDGEN=<soundgen> -DOUT=<scratch folder> -P generated-alike.cmake
# A value that depends on where the program's memory lies (a blend over bytes never written, a
# routine whose rounding follows an address) changes with that place. So the two runs are made
# to differ in it: with the address-space randomisation off, the second run's environment is 16
# bytes longer, which moves its stack by 16 bytes; where randomisation cannot be switched off,
# each run lies where the system puts it.
file(REMOVE_RECURSE "${OUT}")
if(DEFINED ENV{HOME})
  file(MAKE_DIRECTORY "$ENV{HOME}")
endif()

set(fixed "")
find_program(SETARCH setarch)
if(SETARCH)
  execute_process(COMMAND ${SETARCH} -R true RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(fixed ${SETARCH} -R)
  endif()
endif()

foreach(run one two)
  set(dir "${OUT}/${run}")
  file(MAKE_DIRECTORY "${dir}/SOUNDS")
  if(run STREQUAL "one")
    set(shift "")
  else()
    set(shift "0123456789abcdef")
  endif()
  foreach(step "${ARTGEN};${dir}/PICTURES" "${ARTGEN};--icons;${dir}/icons" "${SOUNDGEN};${dir}/SOUNDS")
    execute_process(COMMAND ${fixed} ${CMAKE_COMMAND} -E env KV_STACK_SHIFT=${shift} ${step}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${step} failed (${rc}):\n${out}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE first RELATIVE "${OUT}/one" "${OUT}/one/*")
file(GLOB_RECURSE second RELATIVE "${OUT}/two" "${OUT}/two/*")
list(SORT first)
list(SORT second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "The two runs wrote different files:\n  ${first}\n  ${second}")
endif()
foreach(dir PICTURES icons SOUNDS)
  if(NOT first MATCHES "(^|;)${dir}/")
    message(FATAL_ERROR "The generators wrote nothing into ${dir}")
  endif()
endforeach()
set(differ "")
foreach(f ${first})
  file(SHA256 "${OUT}/one/${f}" a)
  file(SHA256 "${OUT}/two/${f}" b)
  if(NOT a STREQUAL b)
    string(APPEND differ "\n  ${f}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "The two runs wrote these files differently:${differ}")
endif()
list(LENGTH first count)
message("${count} files alike")
file(REMOVE_RECURSE "${OUT}")
