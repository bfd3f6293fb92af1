# Runs the check of the lower-case table (CHECK, tools/lowercase-table-check.cmake) on copies of
# the table in the sources (SOURCE) written into OUT, each as the generator's output: the table
# as another Qt with the same lower case writes it passes, whatever its comments name; a table
# with one entry changed or left out fails.
#   cmake -DCHECK=<script> -DSOURCE=<file> -DOUT=<scratch folder> -P lowercase-table-check-test.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(READ "${SOURCE}" table)

set(failures "")
# Writes the table with `pattern` replaced by `replacement` and checks it: `expected` is pass or fail.
function(try_case name expected pattern replacement)
  string(REGEX REPLACE "${pattern}" "${replacement}" variant "${table}")
  if(variant STREQUAL table)
    message(FATAL_ERROR "The case '${name}' changes nothing in ${SOURCE}")
  endif()
  string(REPLACE " " "-" file "${name}")
  file(WRITE "${OUT}/${file}.inc" "${variant}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DGENERATED=${OUT}/${file}.inc -DSOURCE=${SOURCE} -P ${CHECK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    set(result pass)
  else()
    set(result fail)
  endif()
  if(NOT result STREQUAL expected)
    set(failures "${failures}\n${name}: the check should ${expected}, it did not:\n${out}" PARENT_SCOPE)
  endif()
endfunction()

try_case("another Qt" pass "// Qt [^,\n]*, Unicode [^:\n]*:" "// Qt 6.99.1, Unicode 99.0:")
try_case("no comments" pass "(^|\n)//[^\n]*" "")
try_case("an entry changed" fail "{0x0178, 0x0178, -121, 1}" "{0x0178, 0x0178, -120, 1}")
try_case("an entry left out" fail "{0x0041, 0x005A, 32, 1}, *" "")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
