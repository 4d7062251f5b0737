# What a host needs: the library, its header, those of the companions that the host must write, and a package
# for find_package(kova).

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/kova)

install(TARGETS kova EXPORT kova FILE_SET HEADERS)
foreach(companion tandry vrt)
    install(FILES companions/${companion}/${companion}.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${companion})
endforeach()
install(EXPORT kova NAMESPACE kova:: FILE kova-config.cmake DESTINATION ${package_folder})

write_basic_package_version_file(kova-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kova-config-version.cmake DESTINATION ${package_folder})
