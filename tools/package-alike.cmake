# Makes the Debian package twice from the same sources and checks that the two .deb files are
# alike, byte for byte, as reproducible builds ask. The first is made from the checkout (SOURCE)
# in its release build (BUILD). The second is made from a copy of the sources without git (no
# .git, as a tarball or a copy gives them) in a build folder of its own, so every file the package
# holds (the programs, the pictures, the sounds, the icons, the compressed manual pages and change
# log, the version and catalogue files) is made afresh, in another folder; and it differs in what
# else a builder's machine may differ in: its umask, time zone and locale, and the clock, which
# has moved on. Both runs leave SOURCE_DATE_EPOCH to tools/package.
# The copy and its build folder stand to each other as SOURCE and BUILD do (the whole path of each
# is repeated under one folder of BUILD), so that the copy's build finds in the compiler cache what
# the checkout's compiled: the test gives the cache a base folder above both (CCACHE_BASEDIR) and
# has it leave the locale out of what it compares (CCACHE_SLOPPINESS=locale).
#   cmake -DSOURCE=<source> -DBUILD=<build folder for the package> -P package-alike.cmake
if(DEFINED ENV{HOME})
  file(MAKE_DIRECTORY "$ENV{HOME}")
endif()
find_program(DPKG_DEB dpkg-deb)
set(kept "${BUILD}/package-alike")
file(REMOVE_RECURSE "${kept}")
file(MAKE_DIRECTORY "${kept}")

# make_package(RUN SOURCES BUILD_FOLDER UMASK ZONE LOCALE): the package of SOURCES, made in
# BUILD_FOLDER, kept as RUN.deb.
function(make_package run sources build umask zone locale)
  file(GLOB old "${build}/kestrava_*.deb")
  if(old)
    file(REMOVE ${old})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH KESTRAVA_BUILD_DIR=${build} TZ=${zone} LC_ALL=${locale}
            sh -c "umask ${umask} && exec \"$0\"" "${sources}/tools/package"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(GLOB deb "${build}/kestrava_*.deb")
  list(LENGTH deb count)
  if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "tools/package made no package from ${sources} (${rc}):\n${out}")
  endif()
  file(COPY_FILE "${deb}" "${kept}/${run}.deb")
endfunction()

make_package(one "${SOURCE}" "${BUILD}" 022 UTC C)

# The copy: every file of the checkout but git's and the build folders' (those the checkout
# ignores, and the one that holds BUILD).
set(copy "${kept}/root${SOURCE}")
set(copy_build "${kept}/root${BUILD}")
set(left_out .git build)
file(RELATIVE_PATH build_in_source "${SOURCE}" "${BUILD}")
if(NOT build_in_source MATCHES "^\\.\\./")
  string(REGEX REPLACE "/.*" "" build_top "${build_in_source}")
  list(APPEND left_out "${build_top}")
endif()
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*" "${SOURCE}/.*")
file(MAKE_DIRECTORY "${copy}")
foreach(entry ${entries})
  list(FIND left_out "${entry}" at)
  if(at EQUAL -1 AND NOT entry MATCHES "^build-")
    file(COPY "${SOURCE}/${entry}" DESTINATION "${copy}")
  endif()
endforeach()
execute_process(COMMAND sleep 1)
make_package(two "${copy}" "${copy_build}" 077 Etc/GMT-14 C.UTF-8)

file(SHA256 "${kept}/one.deb" a)
file(SHA256 "${kept}/two.deb" b)
if(NOT a STREQUAL b)
  # What differs: the listings of the two packages' files, with their modes, owners and times.
  set(listings "")
  if(DPKG_DEB)
    foreach(run one two)
      execute_process(COMMAND ${DPKG_DEB} --contents "${kept}/${run}.deb" OUTPUT_VARIABLE list ERROR_QUIET)
      file(WRITE "${kept}/${run}.contents" "${list}")
    endforeach()
    execute_process(COMMAND diff "${kept}/one.contents" "${kept}/two.contents" OUTPUT_VARIABLE listings)
  endif()
  message(FATAL_ERROR "The two packages differ (${kept}/one.deb and two.deb):\n${listings}")
endif()

# Nothing in the package names the folders it was built in or the machine it was built on (a
# host name of a few letters could turn up by chance in compressed bytes; only longer ones are
# looked for).
if(DPKG_DEB)
  execute_process(COMMAND ${DPKG_DEB} -x "${kept}/one.deb" "${kept}/files" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot unpack ${kept}/one.deb")
  endif()
  cmake_host_system_information(RESULT host QUERY HOSTNAME)
  set(marks "${SOURCE}" "${BUILD}")
  string(LENGTH "${host}" length)
  if(length GREATER_EQUAL 6)
    list(APPEND marks "${host}")
  endif()
  foreach(mark ${marks})
    execute_process(COMMAND grep -rlF -- "${mark}" "${kept}/files" OUTPUT_VARIABLE found)
    if(found)
      message(FATAL_ERROR "These files of the package hold \"${mark}\":\n${found}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${kept}")
