# What every target of the project has in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Programs and shared libraries lie side by side, where Windows looks for a program's libraries.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A DLL goes by its bare name, without the "lib" that MinGW would put in front.
if(WIN32)
    set(CMAKE_SHARED_LIBRARY_PREFIX "")
    set(CMAKE_SHARED_MODULE_PREFIX "")
endif()

add_compile_options(-Wall -Wextra)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                    CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

# The name of the sub-folders that hold this system's own code.
if(WIN32)
    set(KOVA_PLATFORM win32)
else()
    set(KOVA_PLATFORM posix)
endif()

# kova_glob_sources(<variable> <folder>...): the sources that lie directly in the folders.
function(kova_glob_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kova_add_layer(<target> FOLDERS <folder>... [ON <layer below>...] [USES <private dependency>...])
function(kova_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;ON;USES")
    kova_glob_sources(sources ${arg_FOLDERS})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_ON} PRIVATE ${arg_USES})
endfunction()
