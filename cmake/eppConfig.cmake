include(CMakeFindDependencyMacro)
find_dependency(XercesC 3.2)
find_dependency(OpenSSL 3.0)

include("${CMAKE_CURRENT_LIST_DIR}/eppTargets.cmake")
