# Installs BUILD below WORK, builds the project HOST against that copy, and runs it on the demo's sample.

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

file(GLOB_RECURSE strays RELATIVE ${prefix} ${prefix}/*)
list(FILTER strays EXCLUDE REGEX "/(kova\\.h|libkova\\.so|kova-config.*\\.cmake)$")
if(strays)
    message(FATAL_ERROR "Installed as well: ${strays}")
endif()

file(READ_ELF ${prefix}/${LIBDIR}/libkova.so RPATH rpath RUNPATH runpath)
if(NOT "${rpath}${runpath}" STREQUAL "$ORIGIN")
    message(FATAL_ERROR "The installed library searches ${rpath}${runpath}")
endif()

file(COPY ${COMPANIONS} DESTINATION ${prefix}/${LIBDIR})
if(FLAGS MATCHES "-fsanitize")
    # The sanitizer calls dlopen in the library's place, so the library's own search path does not count.
    set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
endif()
run(${CMAKE_COMMAND} -S ${HOST} -B ${WORK}/host -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${COMPILER} "-DCMAKE_CXX_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/host)

file(MAKE_DIRECTORY ${WORK}/catalog)
run(${DEMO} ${WORK}/catalog)
run(${WORK}/host/host ${WORK}/catalog/)

# The demo has marked the one album and brought in the other.
if(NOT output MATCHES "Alps 2007[^>]*ismarkedforsync =\"1\".*wedding[^>]*ismarkedforsync =\"3\"")
    message(FATAL_ERROR "The host printed: ${output}")
endif()
