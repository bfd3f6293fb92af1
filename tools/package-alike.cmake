# Makes the Debian package twice from the same sources in one release build (BUILD) and checks
# that the two .deb files are alike, byte for byte, as reproducible builds ask: the first package
# is made, then every file the build generates for the package (the programs, the pictures, the
# sounds, the icons, the compressed manual pages and change log, the version and catalogue files)
# is made afresh, and the package is made again. The second run also differs in what a builder's
# machine may differ in: its umask, time zone and locale, and the clock, which has moved on. Both
# runs leave SOURCE_DATE_EPOCH to tools/package.
#   cmake -DSOURCE=<source> -DBUILD=<build folder for the package> -P package-alike.cmake
if(DEFINED ENV{HOME})
  file(MAKE_DIRECTORY "$ENV{HOME}")
endif()
find_program(DPKG_DEB dpkg-deb)
set(kept "${BUILD}/package-alike")
file(REMOVE_RECURSE "${kept}")
file(MAKE_DIRECTORY "${kept}")

function(make_package run umask zone locale)
  file(GLOB old "${BUILD}/kestrava_*.deb")
  if(old)
    file(REMOVE ${old})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH KESTRAVA_BUILD_DIR=${BUILD} TZ=${zone} LC_ALL=${locale}
            sh -c "umask ${umask} && exec \"$0\"" "${SOURCE}/tools/package"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(GLOB deb "${BUILD}/kestrava_*.deb")
  list(LENGTH deb count)
  if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "tools/package made no package (${rc}):\n${out}")
  endif()
  file(COPY_FILE "${deb}" "${kept}/${run}.deb")
endfunction()

make_package(one 022 UTC C)

# Every generated file the package holds is made afresh; what the compiler made is kept.
file(REMOVE_RECURSE "${BUILD}/bin/PICTURES" "${BUILD}/bin/SOUNDS" "${BUILD}/icons" "${BUILD}/doc"
                    "${BUILD}/_CPack_Packages")
file(REMOVE "${BUILD}/bin/kestrava" "${BUILD}/bin/vernalect" "${BUILD}/bin/kestrava.version"
            "${BUILD}/org.kestrava.Kestrava.metainfo.xml")
execute_process(COMMAND sleep 1)
make_package(two 077 Etc/GMT-14 C.UTF-8)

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
