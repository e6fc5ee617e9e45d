# The installed package: the CMake config files under <libdir>/cmake/Orvan32U and the pkg-config file
# orvan32u.pc under <libdir>/pkgconfig. The targets themselves are installed beside their definitions.
include(CMakePackageConfigHelpers)

set(ORVAN_CMAKE_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvan32U)

install(EXPORT Orvan32UTargets NAMESPACE Orvan32U:: DESTINATION ${ORVAN_CMAKE_CONFIG_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/Orvan32UConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/package/Orvan32UConfig.cmake
                              INSTALL_DESTINATION ${ORVAN_CMAKE_CONFIG_DIR})
# Versions of one major version (the soname's number) are compatible.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/Orvan32UConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/Orvan32UConfig.cmake ${CMAKE_BINARY_DIR}/package/Orvan32UConfigVersion.cmake
        DESTINATION ${ORVAN_CMAKE_CONFIG_DIR})

file(RELATIVE_PATH ORVAN_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ORVAN_PC_TO_PREFIX "${ORVAN_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/orvan32u.pc.in ${CMAKE_BINARY_DIR}/package/orvan32u.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/orvan32u.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
