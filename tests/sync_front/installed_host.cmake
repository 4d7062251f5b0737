# Installs BUILD below WORK, builds the project HOST against that copy, and runs it on the demo's sample.
# The steps are those of the README.

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)

if(DEMO MATCHES "\\.exe$")
    set(libraries bin/kova.dll ${LIBDIR}/libkova.dll.a)
    set(host ${WORK}/host/host.exe)
    file(COPY ${prefix}/bin/kova.dll ${COMPANIONS} DESTINATION ${WORK}/host)
    foreach(name libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
        run(${COMPILER} -print-file-name=${name})
        string(STRIP "${output}" path)
        file(COPY_FILE ${path} ${WORK}/host/${name})
    endforeach()
else()
    set(libraries ${LIBDIR}/libkova.so)
    set(host ${WORK}/host/host)
    file(COPY ${COMPANIONS} DESTINATION ${prefix}/${LIBDIR})
    file(READ_ELF ${prefix}/${libraries} RPATH rpath RUNPATH runpath)
    if(NOT "${rpath}${runpath}" STREQUAL "$ORIGIN")
        message(FATAL_ERROR "The installed library searches ${rpath}${runpath}")
    endif()
    if(FLAGS MATCHES "-fsanitize")
        # The sanitizer calls dlopen in the library's place, so the library's own search path does not count.
        set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
    endif()
endif()

set(expected include/kova/kova.h include/tandry/tandry.h include/vrt/vrt.h ${libraries})
list(FILTER installed EXCLUDE REGEX "/kova-config.*\\.cmake$")
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "Installed: ${installed}")
endif()

run(${CMAKE_COMMAND} -S ${HOST} -B ${WORK}/host -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_ROOT_PATH=${prefix} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_CXX_COMPILER=${COMPILER}
    "-DCMAKE_CXX_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/host)

file(MAKE_DIRECTORY ${WORK}/catalog)
run(${EMULATOR} ${DEMO} ${WORK}/catalog)
# On Windows, a host must not take its command line in the ANSI code page.
set(folder "${WORK}/Fotos Ärger 夏")
file(RENAME ${WORK}/catalog ${folder})
# The host has nothing but what lies beside it.
unset(ENV{WINEPATH})
run(${EMULATOR} ${host} ${folder}/)

# The demo has marked the one album and brought in the other.
if(NOT output MATCHES "Alps 2007[^>]*ismarkedforsync =\"1\".*wedding[^>]*ismarkedforsync =\"3\"")
    message(FATAL_ERROR "The host printed: ${output}")
endif()
