# Checks what LIBRARY exports and imports, with the tools NM and OBJDUMP.

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(LIBRARY MATCHES "\\.dll$")
    set(required "file format pei-i386" "\\(PE32\\)" "DLL Name: tandry\\.dll" "DLL Name: libstdc\\+\\+")
    string(REGEX MATCH "Name Pointer\\] Table\n(([^\n]+\n)+)" table "${headers}")
    set(listing "${CMAKE_MATCH_1}")
else()
    set(required "NEEDED +libtandry\\.so" "NEEDED +libstdc\\+\\+")
    execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
endif()

foreach(pattern IN LISTS required)
    if(NOT headers MATCHES "${pattern}")
        message(FATAL_ERROR "The library's headers lack ${pattern}")
    endif()
endforeach()
if(headers MATCHES "(DLL Name: |NEEDED +lib)vrt\\.")
    message(FATAL_ERROR "The library imports vrt, which it must load by name")
endif()

string(REGEX MATCHALL "[^ \n]+\n" names "${listing}")
list(TRANSFORM names STRIP)
list(TRANSFORM names REPLACE "^_ZN4KOVA[0-9]+([A-Za-z]+)E(v|R?N|St).*" "\\1")
list(SORT names)

set(expected ChangeCatalog GetCurrentServerTimeFromVRT GetManualConflictResolutionXML GetSyncPrefs
             GetXMLForSyncPrefs SaveSyncPrefs SetSyncPrefs)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "The library exports: ${names}")
endif()
