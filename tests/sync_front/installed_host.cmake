# Installs BUILD below WORK, builds the project HOST against that copy, and runs it on the demo's sample.

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

file(GLOB_RECURSE strays RELATIVE ${prefix} ${prefix}/*)
list(FILTER strays EXCLUDE REGEX "/(kova\\.h|libkova\\.so|kova\\.dll|libkova\\.dll\\.a|kova-config.*\\.cmake)$")
if(strays)
    message(FATAL_ERROR "Installed as well: ${strays}")
endif()

if(DEMO MATCHES "\\.exe$")
    set(library_folder ${prefix}/bin)
    set(host ${library_folder}/host.exe)
else()
    set(library_folder ${prefix}/${LIBDIR})
    set(host ${library_folder}/host)
    file(READ_ELF ${library_folder}/libkova.so RPATH rpath RUNPATH runpath)
    if(NOT "${rpath}${runpath}" STREQUAL "$ORIGIN")
        message(FATAL_ERROR "The installed library searches ${rpath}${runpath}")
    endif()
endif()

file(COPY ${COMPANIONS} DESTINATION ${library_folder})
if(FLAGS MATCHES "-fsanitize")
    # The sanitizer calls dlopen in the library's place, so the library's own search path does not count.
    set(ENV{LD_LIBRARY_PATH} ${library_folder})
endif()
run(${CMAKE_COMMAND} -S ${HOST} -B ${WORK}/host -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_ROOT_PATH=${prefix} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_CXX_COMPILER=${COMPILER}
    "-DCMAKE_CXX_FLAGS=${FLAGS}" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${library_folder})
run(${CMAKE_COMMAND} --build ${WORK}/host)

file(MAKE_DIRECTORY ${WORK}/catalog)
run(${EMULATOR} ${DEMO} ${WORK}/catalog)
run(${EMULATOR} ${host} ${WORK}/catalog/)

# The demo has marked the one album and brought in the other.
if(NOT output MATCHES "Alps 2007[^>]*ismarkedforsync =\"1\".*wedding[^>]*ismarkedforsync =\"3\"")
    message(FATAL_ERROR "The host printed: ${output}")
endif()
