# LIST_EXPORTS is a command that prints the library's exports: nm, or objdump for a DLL.

execute_process(COMMAND ${LIST_EXPORTS} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
if(listing MATCHES "Name Pointer\\] Table\n(([^\n]+\n)+)")
    set(listing "${CMAKE_MATCH_1}")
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
